/*
 * Holds triangles as index triples into a vertex list, and can build, flatten and split them.
 * Indices are positions in that list, so vertices are only appended until the whole list is
 * cleared or replaced. Splitting rewrites the indices and adds vertices, but moves no old one.
 */
#include "engine/ui/mesh.h"

#include <array>
#include <numeric>

#include <glm/common.hpp>

namespace vantorel::engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
          from.sprite};
}

}  // namespace

void Mesh::Clear() {
  _vertices.clear();
  _indices.clear();
}

int Mesh::AddVertex(const Vertex& vertex) {
  _vertices.push_back(vertex);
  return static_cast<int>(_vertices.size()) - 1;
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color, const Sprite* sprite) {
  const int first = AddVertex({rect.min, uv.min, color, sprite});
  AddVertex({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color, sprite});
  AddVertex({rect.max, uv.max, color, sprite});
  AddVertex({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color, sprite});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

// Counts vertices that no triangle uses, so removing triangles does not shrink it.
Rect Mesh::Bounds() const {
  if (_vertices.empty()) return {};
  Rect bounds{_vertices.front().position, _vertices.front().position};
  for (const Vertex& vertex : _vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

void Mesh::GetTriangleStream(std::vector<Vertex>& stream) const {
  stream.clear();
  for (const int index : _indices) stream.push_back(_vertices[index]);
}

void Mesh::SetTriangleStream(std::span<const Vertex> stream) {
  _vertices.assign(stream.begin(), stream.end());
  _indices.resize(stream.size());
  std::iota(_indices.begin(), _indices.end(), 0);
}

void Mesh::Cut(Vector2 normal, float distance) {
  // Kept between calls to reuse its memory; the copy is needed because _indices is refilled while
  // the old triangles are read.
  static std::vector<int> uncut;
  uncut = _indices;
  _indices.clear();
  for (size_t i = 0; i < uncut.size(); i += 3) {
    std::array corners{uncut[i], uncut[i + 1], uncut[i + 2]};
    const auto side = [&](size_t k) { return Dot(_vertices[corners[k]].position, normal) - distance; };
    // A triangle that only touches the line stays whole, so past this point there are corners
    // strictly on both sides.
    if (std::min({side(0), side(1), side(2)}) >= 0 || std::max({side(0), side(1), side(2)}) <= 0) {
      AddTriangle(corners[0], corners[1], corners[2]);
      continue;
    }
    // Until the first corner is the one that is alone on its side.
    while ((side(1) > 0) != (side(2) > 0)) corners = {corners[1], corners[2], corners[0]};
    // Corner 0 is on the other side from corner k, so the divisor is not zero: sides 3 and -1 give
    // a crossing 3 / 4 of the way.
    const auto crossing = [&](size_t k) {
      return AddVertex(Between(_vertices[corners[0]], _vertices[corners[k]], side(0) / (side(0) - side(k))));
    };
    const int first = crossing(1);
    const int second = crossing(2);
    // The tip with the lone corner, then the remaining quad in two; all three keep the winding.
    AddTriangle(corners[0], first, second);
    AddTriangle(first, corners[1], corners[2]);
    AddTriangle(corners[2], second, first);
  }
}

}  // namespace vantorel::engine
