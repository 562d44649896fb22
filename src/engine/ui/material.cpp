/*
 * Keeps properties by name, counts real changes to them, and hands a mesh to the shader if there
 * is one.
 */
#include "engine/ui/material.h"

namespace vantorel::engine {

Color Material::GetColor(std::string_view name) const {
  const auto found = _properties.find(name);
  return found == _properties.end() ? Color::Clear() : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
  // Setting an unset property to all zero therefore stores nothing and leaves the revision alone.
  if (GetColor(name) == value) return;
  auto found = _properties.find(name);
  if (found == _properties.end()) found = _properties.emplace(name, value).first;
  found->second = value;
  ++_revision;
}

void Material::Shade(Mesh& mesh, const Rect& rect) const {
  if (_shader) _shader(*this, mesh, rect);
}

}  // namespace vantorel::engine
