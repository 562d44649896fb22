/*
 * Builds a SlicedFilledImage with sprites whose left half is opaque and reads back its mesh, its
 * dirty and tracked flags and its answers to hit tests. The fixture turns the vertices into quads,
 * which come column by column from the left and bottom to top within a column, so quads[3] is the
 * lowest of the middle column. The image is 200 x 40 around its own origin, so its corners are
 * (-100, -20) and (100, 20). GetMesh leaves the image no longer dirty, which is why tests about
 * redrawing call it first.
 */
#include "widgets/image/sliced_filled_image.h"

#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/ui/builders.h"
#include "support/allocations/allocation_count.h"
#include "support/ui/ui_test.h"

namespace vantorel::widgets {
namespace {

using namespace engine;
using Direction = SlicedFilledImage::FillDirection;

// Opaque on its left half, transparent on its right.
Bitmap HalfOpaque(Vector2Int size) {
  Bitmap picture(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x / 2; ++x) picture.At(x, y) = {255, 255, 255, 255};
  }
  return picture;
}

class SlicedFilledImageTest : public test::UiTest {
 protected:
  // The quads of the mesh, each as its lower-left and upper-right corner, and its texture's.
  struct Quad {
    Rect rect;
    Rect uv;
  };
  std::vector<Quad> Quads() {
    const Mesh& mesh = image.GetMesh();
    std::vector<Quad> quads;
    // Four vertices make a quad. Corners 0 and 2 are opposite ones, as the indices 0, 1, 2, 2, 3,
    // 0 checked below show, so these two give the whole rectangle.
    for (size_t i = 0; i + 3 < mesh.Vertices().size(); i += 4) {
      const auto& corners = mesh.Vertices();
      quads.push_back({{corners[i].position, corners[i + 2].position}, {corners[i].uv, corners[i + 2].uv}});
    }
    return quads;
  }
  // Local coordinates start at the middle of the rectangle, so the offset is added to its
  // lower-left corner before the transform: in a 100 x 20 image, {20, 10} is local (-30, 0).
  Vector2 ScreenPoint(Vector2 fromLowerLeft) const {
    return image.GetRect().TransformPoint(image.GetRect().LocalRect().min + fromLowerLeft);
  }

  // 60 x 40 pixels with 20-pixel borders all round.
  const Sprite bar{"bar", {.size = {60, 40}, .border = {20, 20, 20, 20}}, HalfOpaque};
  const Sprite plain{"plain", {.size = {100, 20}}, HalfOpaque};
  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  SlicedFilledImage& image = ui::Make<SlicedFilledImage>(canvas, "Bar", ui::Sized({200, 40}));
};

TEST_F(SlicedFilledImageTest, DrawsTheCellsThatTheFillReaches) {
  image.SetSprite(&bar);
  EXPECT_EQ(Quads().size(), 9u);
  const Mesh& mesh = image.GetMesh();
  EXPECT_THAT(std::vector(mesh.Indices().begin(), mesh.Indices().begin() + 6),
              testing::ElementsAre(0, 1, 2, 2, 3, 0));
  image.SetFillCenter(false);
  EXPECT_EQ(Quads().size(), 8u);
  image.SetFillCenter(true);
  // So small a fill leaves no vertices at all, rather than a sliver of a quad.
  image.SetFillAmount(0.0009f);
  EXPECT_TRUE(image.GetMesh().Vertices().empty());

  // The caps are a tenth of the bar each. At 0.05 the left column is cut at half its width.
  image.SetFillAmount(0.05f);
  // 0.05 of 200 units is 10, so the column ends at -100 + 10 = -90. The cap is 20 wide, so half of
  // its texture width of 1/3 is used: u ends at 1/6. The texture is cut, not squeezed.
  std::vector<Quad> quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  const float innerU = 20.0f / 60;
  for (size_t row = 0; row < 3; ++row) {
    EXPECT_EQ(quads[row].rect.min.x, -100);
    EXPECT_FLOAT_EQ(quads[row].rect.max.x, -90);
    EXPECT_FLOAT_EQ(quads[row].uv.max.x, innerU / 2);
  }
  EXPECT_EQ(quads[0].rect.min.y, -20);
  EXPECT_EQ(quads[2].rect.max.y, 20);

  // At 0.5 the left column is whole and the middle one ends at the bar's half.
  image.SetFillAmount(0.5f);
  quads = Quads();
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[0].rect.max.x, -80);
  // The middle column runs from -80 to 80, and a fill of 100 units stops at 0, half of it. Its u
  // goes from 1/3 to 2/3, so the cut falls at 1/2.
  EXPECT_NEAR(quads[3].rect.max.x, 0, 1e-4);
  EXPECT_FLOAT_EQ(quads[3].uv.max.x, innerU + (1 - 2 * innerU) / 2);

  // From the right cap inwards.
  image.SetFillDirection(Direction::Left);
  image.SetFillAmount(0.05f);
  quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_FLOAT_EQ(quads[0].rect.min.x, 90);
  EXPECT_EQ(quads[0].rect.max.x, 100);
  EXPECT_FLOAT_EQ(quads[0].uv.min.x, 1 - innerU / 2);

  // Up and down, the rows are cut instead: the bottom one from below, the top one from above.
  image.GetRect().SetSize({40, 200});
  // The fill is still 0.05, now 10 of 200 units of height. The two caps of 20 use up the width of
  // 40, yet the middle column, with no width, still counts as a quad, which makes three in the
  // row.
  for (const auto& [direction, kept] : {std::pair{Direction::Up, Rect{{-20, -100}, {20, -90}}},
                                        std::pair{Direction::Down, Rect{{-20, 90}, {20, 100}}}}) {
    image.SetFillDirection(direction);
    quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads.front().rect.min, Vector2(-20, kept.min.y));
    EXPECT_EQ(quads.back().rect.max, Vector2(20, kept.max.y));
  }
}

TEST_F(SlicedFilledImageTest, CapsThatDoNotFitShareTheRectangle) {
  const Sprite wide("wide", {.size = {150, 40}, .border = {60, 0, 60, 0}}, {});
  image.SetSprite(&wide);
  image.GetRect().SetSize({100, 40});
  const std::vector<Quad> quads = Quads();
  ASSERT_EQ(quads.size(), 9u);
  // The borders want 60 + 60 = 120 units of the 100 there are, so each shrinks to 50: the left cap
  // runs from -50 to 0, the right one from 0 to 50, and nothing is left between them.
  EXPECT_EQ(quads[0].rect.max.x, -0.0f);
  EXPECT_EQ(quads[3].rect.Width(), 0);
  EXPECT_EQ(quads[8].rect.min.x, 0);

  // Thinner borders with a larger multiplier; the layout asks for the borders' sum.
  image.GetRect().SetSize({300, 40});
  image.SetPixelsPerUnitMultiplier(2);
  image.MarkDirty();
  // 60 pixels at a multiplier of 2 are 30 units, so the left cap ends at -150 + 30 = -120. The two
  // caps make the preferred width of 60.
  EXPECT_EQ(Quads()[0].rect.max.x, -120);
  EXPECT_EQ(image.PreferredSize(), Vector2(60, 0));
  // Zero is raised to a small positive multiplier.
  image.SetPixelsPerUnitMultiplier(0);
  EXPECT_EQ(image.PixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(SlicedFilledImageTest, ASpriteWithoutBordersIsOneQuadCutByTheFill) {
  image.SetSprite(&plain);
  image.SetFillAmount(0.25f);
  const std::vector<Quad> quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].rect, (Rect{{-100, -20}, {-50, 20}}));
  EXPECT_EQ(quads[0].uv, (Rect{{0, 0}, {0.25f, 1}}));

  image.SetSprite(nullptr);
  // With no sprite the whole rectangle is drawn, although the fill amount is still 0.25.
  EXPECT_EQ(Quads()[0].rect, (Rect{{-100, -20}, {100, 20}}));
}

TEST_F(SlicedFilledImageTest, SettersClampAndRedrawOnlyOnAChange) {
  image.SetSprite(&bar);
  image.GetMesh();
  // The value is clamped before it is compared: 1.7 becomes 1, which the fill already is, so
  // nothing is redrawn.
  image.SetFillAmount(1.7f);
  EXPECT_EQ(image.FillAmount(), 1);
  EXPECT_FALSE(image.IsDirty());
  image.SetSprite(&bar);
  image.SetFillDirection(Direction::Right);
  image.SetFillCenter(true);
  EXPECT_FALSE(image.IsDirty());
  image.SetFillAmount(-3);
  EXPECT_EQ(image.FillAmount(), 0);
  EXPECT_TRUE(image.IsDirty());
}

TEST_F(SlicedFilledImageTest, HitsOnlyOpaqueFilledPointsAboveTheThreshold) {
  image.SetSprite(&plain);
  image.GetRect().SetSize({100, 20});
  const Vector2 opaque = ScreenPoint({20, 10});
  const Vector2 transparent = ScreenPoint({80, 10});
  // Until a threshold is set, the rectangle alone decides and alpha is not looked at.
  EXPECT_TRUE(image.IsHitAt(transparent));

  image.SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_TRUE(image.IsHitAt(opaque));
  EXPECT_FALSE(image.IsHitAt(transparent));
  // The fill now ends 10 units from the left, short of the point at 20. Filled from the right by
  // 0.85 it begins at 15 and covers the point again.
  image.SetFillAmount(0.1f);
  EXPECT_FALSE(image.IsHitAt(opaque));
  image.SetFillDirection(Direction::Left);
  image.SetFillAmount(0.85f);
  EXPECT_TRUE(image.IsHitAt(opaque));
  // No alpha exceeds 1, so a threshold above it turns every point down.
  image.SetAlphaHitTestMinimumThreshold(1.5f);
  EXPECT_FALSE(image.IsHitAt(opaque));

  // Through the borders: a point on the left cap of a wide sliced bar reads the sprite's left border.
  image.SetSprite(&bar);
  image.SetFillDirection(Direction::Right);
  image.SetFillAmount(1);
  image.SetAlphaHitTestMinimumThreshold(0.5f);
  image.GetRect().SetSize({300, 40});
  EXPECT_TRUE(image.IsHitAt(ScreenPoint({10, 20})));
  EXPECT_FALSE(image.IsHitAt(ScreenPoint({295, 20})));
  // The stretched middle maps onto the sprite's middle: its left half is still opaque.
  EXPECT_TRUE(image.IsHitAt(ScreenPoint({140, 20})));
  // The middle spreads 20 pixels over 260 units. Point 160 reads column 20 + 140 / 13, about 30.8,
  // and point 140 about 29.2, on either side of the edge at 30.
  EXPECT_FALSE(image.IsHitAt(ScreenPoint({160, 20})));

  const Sprite unreadable("unreadable", {.size = {10, 10}}, [](Vector2Int) { return Bitmap(); });
  image.SetSprite(&unreadable);
  log.Clear();
  // The empty bitmap has no alpha to read, so the point counts as hit and a message is logged.
  EXPECT_TRUE(image.IsHitAt(ScreenPoint({10, 20})));
  EXPECT_TRUE(log.Contains(
      "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "));
  log.Clear();
}

TEST_F(SlicedFilledImageTest, WaitsForItsSpritesTextureAndIsDrawnAgainThen) {
  const Sprite first("first", {.size = {8, 8}}, HalfOpaque), second("second", {.size = {8, 8}}, HalfOpaque);
  auto& other = ui::Make<SlicedFilledImage>(canvas, "Other", ui::Sized({10, 10}));
  image.SetSprite(&first);
  other.SetSprite(&second);
  EXPECT_TRUE(image.IsTracked());
  EXPECT_TRUE(other.IsTracked());
  // Both meshes are built so that a dirty flag seen later can only come from the placing.
  image.GetMesh();
  other.GetMesh();

  Atlas::Instance().Place(first, 1);
  EXPECT_FALSE(image.IsTracked());
  EXPECT_TRUE(image.IsDirty());
  EXPECT_TRUE(other.IsTracked());
  EXPECT_FALSE(other.IsDirty());

  other.SetEnabled(false);
  EXPECT_FALSE(other.IsTracked());
  // A disabled image has stopped waiting, so its sprite's arrival does not mark it.
  Atlas::Instance().Place(second, 1);
  EXPECT_FALSE(other.IsDirty());
  // One that already has its texture is not tracked.
  image.SetSprite(&second);
  EXPECT_FALSE(image.IsTracked());
  // The atlas is shared beyond this test, while the sprites placed in it are local here.
  Atlas::Instance().Clear();
}

TEST_F(SlicedFilledImageTest, RebuildingAllocatesNothingOnceWarm) {
  image.SetSprite(&bar);
  const auto rebuild = [&](int i) {
    image.SetFillAmount(static_cast<float>(i % 10) / 10 + 0.05f);
    image.GetMesh();
  };
  // The ten amounts run from 0.05 to 0.95 and draw 3, 6 or 9 quads, so this round already reaches
  // the largest mesh. Each amount differs from the one before, so each call really rebuilds.
  for (int i = 0; i < 10; ++i) rebuild(i);
  const int64_t before = test::AllocationCount();
  for (int i = 0; i < 100; ++i) rebuild(i);
  EXPECT_EQ(test::AllocationCount(), before);
}

}  // namespace
}  // namespace vantorel::widgets
