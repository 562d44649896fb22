// Named properties, and the function that draws them by reshaping and recolouring a graphic's mesh. Graphics
// that share a material all follow a change to it; copy it to change one alone. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace vantorel::engine {

class Mesh;

class Material {
 public:
  // `rect` is the graphic's.
  using Shader = std::function<void(const Material& material, Mesh& mesh, const Rect& rect)>;

  explicit Material(Shader shader = {}) : _shader(std::move(shader)) {}

  // A property is four floats, which a colour also stands for; a float is the first of them. One that was
  // never set is all zero.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const { return GetColor(name).r; }
  void SetFloat(std::string_view name, float value) { SetColor(name, {value, 0, 0, 0}); }

  // Goes up with every change.
  int Revision() const { return _revision; }
  void Shade(Mesh& mesh, const Rect& rect) const;

 private:
  Shader _shader;
  std::map<std::string, Color, std::less<>> _properties;
  int _revision = 0;
};

}  // namespace vantorel::engine
