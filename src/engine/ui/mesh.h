// The triangles of a graphic, in its own layout units. A mesh that is filled again allocates nothing once it
// has grown. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "engine/render/vertex.h"

namespace vantorel::engine {

class Mesh {
 public:
  void Clear();
  // Returns its index.
  int AddVertex(const Vertex& vertex);
  void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
  // Four vertices, clockwise from the lower left, and the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const Rect& rect, const Rect& uv, Color color, const Sprite* sprite = nullptr);

  std::span<Vertex> Vertices() { return _vertices; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const int> Indices() const { return _indices; }
  Rect Bounds() const;

  // A stream holds three vertices for each triangle. Both replace what was there.
  void GetTriangleStream(std::vector<Vertex>& stream) const;
  void SetTriangleStream(std::span<const Vertex> stream);

  // Splits the triangles that cross the line where Dot(position, normal) is `distance`. The picture stays
  // the same, but each side can then be coloured or removed on its own.
  void Cut(Vector2 normal, float distance);

  // `remove` is given each triangle's centre.
  template <class Predicate>
  void RemoveTrianglesIf(Predicate remove) {
    size_t kept = 0;
    for (size_t i = 0; i < _indices.size(); i += 3) {
      if (remove((Corner(i).position + Corner(i + 1).position + Corner(i + 2).position) / 3.0f)) continue;
      for (size_t k = 0; k < 3; ++k) _indices[kept++] = _indices[i + k];
    }
    _indices.resize(kept);
  }

 private:
  const Vertex& Corner(size_t i) const { return _vertices[_indices[i]]; }

  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace vantorel::engine
