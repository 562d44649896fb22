// One frame as plain triangles in drawing order, in batches that each use one atlas page and one clip
// rectangle. A list that is used again allocates nothing once it has grown. Main thread only.
//
// What is drawn from another page than the last batch's may join an earlier batch of its page, when it
// covers nothing that has been drawn since: the pixels come out the same, in fewer batches.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/vertex.h"

namespace vantorel::engine {

class AtlasPage;

class DrawList {
 public:
  struct Point {
    // A screen point.
    Vector2 position{};
    Pixel color;
    // On the batch's page.
    Vector2 uv{};
  };
  struct Batch {
    const AtlasPage* page = nullptr;
    Rect clip;
    // Of Points(), three to a triangle.
    size_t first = 0;
    size_t count = 0;
  };

  // Empties the list.
  void Begin(Vector2 screenSize, Color background);

  // The whole sprite at its own size and pivot.
  void AddSprite(const Sprite& sprite, const Affine& localToScreen, Color tint);
  // Triangles, three vertices each, or three indices each. Without any sprite they are plain colour. How
  // finely to rasterise follows from how large they come out; for a sliced sprite, from its border.
  void AddMesh(std::span<const Vertex> triangles, const Sprite* sprite, const Affine& localToScreen,
               Color tint = {});
  void AddMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
               const Affine& localToScreen, Color tint = {});

  // Until the matching PopClip, draws only what is inside this screen rectangle and all outer ones.
  void PushClip(const Rect& clip);
  void PopClip() { _clips.pop_back(); }
  // The whole screen when nothing is pushed. Triangles outside it are left out, but skipping a whole mesh
  // is cheaper.
  const Rect& Clip() const { return _clips.back(); }

  Vector2 ScreenSize() const { return _clips.front().max; }
  Color Background() const { return _background; }
  const std::vector<Point>& Points() const { return _points; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  template <class Corners>
  void AddTriangles(size_t count, Corners corner, const Sprite* sprite, const Affine& localToScreen,
                    Color tint);
  void Append(const AtlasPage& page, std::span<const Point> points);
  // The batch further back that can take points within these bounds, if any.
  size_t EarlierBatchFor(const AtlasPage& page, std::span<const Point> points);
  const Rect& BoundsOf(size_t batch);

  Color _background;
  std::vector<Point> _points;
  std::vector<Batch> _batches;
  // For each batch, around the first `covered` of its points, before clipping. Found only when something
  // would be drawn before the batch.
  struct Bounds {
    Rect rect;
    size_t covered = 0;
  };
  std::vector<Bounds> _bounds;
  std::vector<Rect> _clips{Rect{}};
};

}  // namespace vantorel::engine
