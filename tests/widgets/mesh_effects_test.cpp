/*
 * Checks the meshes that an outline and a gradient image produce, and the object pools. The mesh
 * tests change a setting, fetch the mesh, which rebuilds it if it is dirty, and compare vertices
 * and colours; they also check that a setting without effect causes no rebuild. The pool tests
 * follow lists through Get and Release and compare the pool's counts, also after the same list was
 * released twice.
 */
#include <gmock/gmock.h>

#include "engine/ui/builders.h"
#include "support/allocations/allocation_count.h"
#include "support/ui/ui_test.h"
#include "widgets/image/gradient_color_image.h"
#include "widgets/mesh/ui_outline.h"
#include "widgets/utilities/list_pool.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

constexpr std::string_view DoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";

class MeshEffectsTest : public test::UiTest {
 protected:
  UIOutline& AddOutline() {
    UIOutline* outline = nullptr;
    Game().Assemble([&] { outline = &image.Object().AddComponent<UIOutline>(); });
    return *outline;
  }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  // Half transparent, so that a test can tell whether a copy takes its alpha from the graphic or
  // from the outline's own colour.
  Image& image =
      ui::MakeImage(canvas, "Image", ui::Sized({20, 10}), nullptr, Color::White().WithAlpha(128.0f / 255));
};

TEST_F(MeshEffectsTest, AnOutlineDrawsFourBlackCopiesBeneathTheGraphic) {
  UIOutline& outline = AddOutline();
  const std::span<const Vertex> vertices = image.GetMesh().Vertices();
  ASSERT_EQ(vertices.size(), 30u);
  EXPECT_EQ(image.GetMesh().Indices().size(), 30u);
  const Vector2 offsets[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, 0}};
  // The two triangles of the quad, with the corners on the diagonal listed twice. That makes 6
  // vertices a copy and 5 * 6 = 30 in all; the graphic itself comes last, so that it is drawn over
  // the black copies.
  const Vector2 corners[] = {{-10, -5}, {-10, 5}, {10, 5}, {10, 5}, {10, -5}, {-10, -5}};
  for (size_t copy = 0; copy < 5; ++copy) {
    for (size_t i = 0; i < 6; ++i) {
      const Vertex& vertex = vertices[copy * 6 + i];
      EXPECT_EQ(vertex.position, corners[i] + offsets[copy]) << copy << " " << i;
      const Color expected = copy < 4 ? Color::Black().WithAlpha(128.0f / 255) : image.GetColor();
      EXPECT_EQ(vertex.color, expected) << copy;
    }
  }

  outline.SetUseGraphicAlpha(false);
  EXPECT_EQ(image.GetMesh().Vertices()[0].color, Color::Black());
  EXPECT_EQ(image.GetMesh().Vertices()[24].color.a, 128.0f / 255);

  outline.SetEffectDistance({1000, -2000});
  EXPECT_EQ(outline.EffectDistance(), Vector2(600, -600));
  EXPECT_EQ(image.GetMesh().Vertices()[0].position, corners[0] + Vector2(600, -600));
  outline.SetEffectDistance({600, -600});
  // Both calls come down to 600, -600, the distance already set, so the mesh built just before
  // stays valid.
  outline.SetEffectDistance({700, -601});
  EXPECT_FALSE(image.IsDirty());

  outline.SetEnabled(false);
  EXPECT_EQ(image.GetMesh().Vertices().size(), 4u);
}

TEST_F(MeshEffectsTest, RebuildingAnOutlineAllocatesNothingOnceWarm) {
  Text& label = ui::MakeText(canvas, "Label", ui::Sized({300, 60}), "Outlined", {.size = 40});
  UIOutline* outline = nullptr;
  Game().Assemble([&] { outline = &label.Object().AddComponent<UIOutline>(); });
  const auto rebuild = [&](int i) {
    // The distance differs from the one before in each round, including the step from the tenth
    // warm-up round to the first counted one. With an unchanged distance the mesh would not be
    // rebuilt and the count would prove nothing.
    outline->SetEffectDistance({static_cast<float>(i % 5 + 1), -2});
    label.GetMesh();
  };
  for (int i = 0; i < 10; ++i) rebuild(i);
  EXPECT_EQ(label.GetMesh().Vertices().size(), 5 * 6 * std::string_view("Outlined").size());
  const int64_t before = test::AllocationCount();
  for (int i = 0; i < 100; ++i) rebuild(i);
  EXPECT_EQ(test::AllocationCount(), before);
}

TEST_F(MeshEffectsTest, AGradientImageShadesItsOwnCopyOfTheMaterial) {
  GradientColorImage& bar = ui::Make<GradientColorImage>(canvas, "Gradient", ui::Sized({200, 20}));
  EXPECT_EQ(bar.RenderMaterial(), nullptr);
  bar.GetMesh();
  const std::shared_ptr<Material> shared = GradientColorImage::GradientMaterial();
  shared->SetFloat("_Stencil", 3);
  shared->SetFloat("_ColorMask", 15);
  bar.SetMaterial(shared);
  bar.foreColorSolidifyFactor = 0.5f;
  const std::span<const Vertex> vertices = bar.GetMesh().Vertices();
  ASSERT_NE(bar.RenderMaterial(), nullptr);
  ASSERT_NE(bar.RenderMaterial(), shared);
  const Material& copy = *bar.RenderMaterial();
  EXPECT_EQ(copy.GetColor("_BackColor"), bar.backColor);
  EXPECT_EQ(copy.GetColor("_ForeColor"), bar.foreColor);
  // The centre, the width and the solid part of the band: it lies at 0.5, covers 0.25 of the bar,
  // and half of that is solid.
  EXPECT_EQ(copy.GetColor("_ForeColorProperties"), (Color{0.5f, 0.25f, 0.5f, 0}));
  EXPECT_EQ(copy.GetFloat("_ColorMask"), 15);
  EXPECT_EQ(shared->GetColor("_BackColor"), Color::Clear());

  // The band is 50 wide around the middle, solid over its inner 25.
  const auto colorAt = [&](float x) {
    // Colours are blended between vertices, so the mesh needs a vertex at each edge of the band. A
    // missing one is reported as a failure instead of being guessed from its neighbours.
    for (const Vertex& vertex : vertices) {
      if (std::abs(vertex.position.x - x) < 1e-3f) return vertex.color;
    }
    ADD_FAILURE() << "no vertex at " << x;
    return Color{};
  };
  EXPECT_EQ(colorAt(-100), bar.backColor);
  EXPECT_EQ(colorAt(-25), bar.backColor);
  EXPECT_EQ(colorAt(-12.5f), bar.foreColor);
  EXPECT_EQ(colorAt(12.5f), bar.foreColor);
  EXPECT_EQ(colorAt(100), bar.backColor);

  bar.GetMesh();
  // The fresh mesh clears the dirty mark, and an update without a change must not set it again.
  // Writing to the field alone goes unnoticed until the next update compares it.
  bar.UpdateGradientMaterial();
  EXPECT_FALSE(bar.IsDirty());
  bar.foreColorPosition = 0.2f;
  bar.UpdateGradientMaterial();
  EXPECT_TRUE(bar.IsDirty());
}

TEST(PoolTest, CountsWhatItMadeAndReusesWhatComesBack) {
  int gets = 0;
  ObjectPool<std::vector<int>> pool([&](std::vector<int>&) { ++gets; },
                                    [](std::vector<int>& list) { list.clear(); });
  std::vector<int>* first = pool.Get();
  std::vector<int>* second = pool.Get();
  first->assign(100, 7);
  pool.Release(first);
  EXPECT_TRUE(first->empty());
  EXPECT_EQ(pool.CountAll(), 2);
  EXPECT_EQ(pool.CountActive(), 1);
  EXPECT_EQ(pool.CountInactive(), 1);
  EXPECT_EQ(pool.Get(), first);
  // Clearing a list on its release keeps its memory, which is what makes reuse worthwhile.
  EXPECT_GE(first->capacity(), 100u);
  EXPECT_EQ(gets, 3);
  pool.Release(first);
  pool.Release(second);
  EXPECT_EQ(pool.CountActive(), 0);
}

TEST(PoolTest, ADoubleReleaseIsLoggedAndPushedButFreedOnce) {
  const test::LogCapture log;
  {
    ObjectPool<std::vector<int>> pool;
    std::vector<int>* list = pool.Get();
    pool.Release(list);
    pool.Release(list);
    EXPECT_EQ(log.Count(DoubleRelease), 1);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    // The active count is what was made less what lies in the pool. The list lies in it twice, so
    // 1 - 2 = -1.
    EXPECT_EQ(pool.CountActive(), -1);
  }
  // The pool has freed the list once, which the address sanitizer checks.

  std::vector<int>* list = ListPool<int>::Get();
  list->push_back(1);
  ListPool<int>::Release(list);
  ListPool<int>::Release(list);
  EXPECT_EQ(log.Count(DoubleRelease), 2);
  EXPECT_TRUE(list->empty());
  // After a double release two calls hand out the same list, so two users would share it. Taking
  // both entries here also removes the duplicate from the pool, which outlives this test.
  EXPECT_EQ(ListPool<int>::Get(), list);
  EXPECT_EQ(ListPool<int>::Get(), list);
}

}  // namespace
}  // namespace vantorel::widgets
