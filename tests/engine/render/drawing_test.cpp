/*
 * Checks drawing at two levels: the vertices and batches gathered in a DrawList, and the pixels of
 * a captured frame. Most list checks spawn squares, tag each with a small red value and read those
 * values back through Drawn() to see what was drawn and in which order. Others fill the list or
 * the overlay by hand with Quad(). The atlas is shared between tests, so the fixture clears it
 * before each one.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/stage.h"
#include "support/render/render_test.h"

namespace vantorel::engine {
namespace {

using test::PixelAt;
using testing::ElementsAre;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};

std::vector<Vertex> Quad(Rect rect, Color color = {}, const Sprite* sprite = nullptr,
                         Rect uv = {{0, 0}, {1, 1}}) {
  std::vector<Vertex> vertices;
  // Two triangles that share the diagonal from (0, 0) to (1, 1). Each quad is therefore six
  // vertices long, which the loops that step by six rely on.
  for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
    vertices.push_back({rect.min + rect.Size() * corner, uv.min + uv.Size() * corner, color, sprite});
  }
  return vertices;
}

// The screen is 1280 x 720, and a world unit is 72 pixels.
class DrawingTest : public test::RenderTest {
 protected:
  DrawingTest() { Atlas::Instance().Clear(); }

  // A white square of one unit.
  SpriteRenderer& Square(Vector2 position = {}, int redByte = 255) {
    auto& renderer = Spawn<SpriteRenderer>(Sprites::FromSvg(
        R"(<svg width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)"));
    // The red byte serves as a label: 3 is stored as 3/255 and read back as 3 by Drawn().
    renderer.color.r = static_cast<float>(redByte) / 255;
    renderer.GetTransform().SetPosition(position);
    return renderer;
  }

  // The red byte of each quad, in drawing order.
  std::vector<int> Drawn() {
    DrawFrame(*runtime, list);
    std::vector<int> reds;
    for (size_t i = 0; i < list.Points().size(); i += 6) reds.push_back(list.Points()[i].color.r);
    return reds;
  }

  Event<DrawList&>& Overlay() { return Game().Service<Stage>().OnDrawOverlay; }

  ParticleSystem& Particles(SceneObject& parent) {
    auto& system = parent.CreateChild("Particles").AddComponent<ParticleSystem>();
    // The square is needed for its sprite alone. At (100, 100) it lies far outside the default
    // view, about 8.9 by 5 units either side of the centre, so it adds no quad to Drawn().
    system.sprite = Square({100, 100}).sprite;
    system.burstCount = 5;
    return system;
  }

  Camera& camera = Spawn<Camera>();
  DrawList list;
};

TEST_F(DrawingTest, TheCameraMapsBetweenWorldAndScreen) {
  camera.GetTransform().SetPosition({10, 20});
  // The size is half the view's height: 18 units high and 18 * 1280 / 720 = 32 wide, which gives
  // 40 pixels a unit. World (11, 29) is 17 units right of the view's corner and 18 above it, hence
  // (680, 720).
  camera.orthographicSize = 9;
  EXPECT_EQ(Camera::Main(), &camera);
  EXPECT_EQ(camera.View(), (Rect{{-6, 11}, {26, 29}}));
  EXPECT_EQ(camera.WorldToScreenPoint({11, 29}), Vector2(680, 720));
  EXPECT_EQ(camera.ScreenToWorldPoint({0, 0}), Vector2(-6, 11));
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(DrawingTest, SpritesAreSortedByOrderThenByAgeWhateverComesAndGoes) {
  auto& first = Square({}, 1);
  auto& second = Square({}, 2);
  auto& third = Square({}, 3);
  Square({}, 4);
  first.SetEnabled(false);
  EXPECT_THAT(Drawn(), ElementsAre(2, 3, 4));
  // Enabling it again must not make it the youngest: it returns to its old place before 2.
  first.SetEnabled(true);
  EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3, 4));
  first.sortingOrder = 31000;
  third.sortingOrder = -5;
  second.Object().Destroy();
  // Destroy() takes effect at the end of a frame, so a step has to pass before the second square
  // is gone.
  Step();
  EXPECT_THAT(Drawn(), ElementsAre(3, 4, 1));
}

TEST_F(DrawingTest, OnlyWhatReachesIntoTheViewIsDrawn) {
  // The view ends at y = 5. The upright square reaches down to 5.1 and is left out, while the
  // turned one has a half diagonal of 0.7071 and reaches down to 4.89.
  Square({0, 5.6f}, 1);
  auto& turned = Square({0, 5.6f}, 2);
  turned.GetTransform().SetLocalRotation(45);
  // A mirrored scale still has to give proper bounds: 8 units wide about x = -12 ends at -8,
  // inside the left edge at -8.89.
  Square({-12, 0}, 3).GetTransform().SetLocalScale({-8, 1});
  Square({}, 4).drawnByCamera = false;
  EXPECT_THAT(Drawn(), ElementsAre(2, 3));
  EXPECT_NEAR(turned.DrawnBounds().extents.x, 0.7071f, 1e-3f);
}

TEST_F(DrawingTest, WorldOverlayAndSystemLayerFollowEachOtherInOneBatch) {
  // The system layer is subscribed before the overlay, so the expected 1, 2, 3 can only come from
  // the order of the layers.
  runtime->SystemLayer().Service<Stage>().OnDrawOverlay.Add([](DrawList& frame) {
    frame.AddMesh(Quad({{}, {9, 9}}, Color::Rgb(0x030000)), nullptr, {});
  });
  Overlay().Add([](DrawList& frame) {
    frame.AddMesh(Quad({{}, {30, 30}}, Color::Rgb(0x020000), Font::GetGlyph(U'A').sprite), nullptr, {});
  });
  Square({}, 1);
  EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3));
  EXPECT_EQ(list.Batches().size(), 1);
}

TEST_F(DrawingTest, WhatCoversNothingDrawnSinceJoinsAnEarlierBatchOfItsPage) {
  const Sprite* small = Sprites::FromSvg(
      R"(<svg width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)");
  // Too large to share a page.
  const Sprite* large = Sprites::FromSvg(
      R"(<svg width="800" height="800"><rect width="800" height="800" fill="#ffffff"/></svg>)");
  // The list is filled directly instead of through a frame, so it holds these five meshes and
  // nothing else.
  list.Begin({1280, 720}, {});
  const auto add = [&](const Sprite* sprite, Rect rect, uint32_t red) {
    list.AddMesh(Quad(rect, Color::Rgb(red << 16)), sprite, {});
  };
  add(small, {{0, 0}, {100, 100}}, 1);
  add(large, {{200, 0}, {1000, 700}}, 2);
  add(small, {{1100, 0}, {1200, 100}}, 3);
  add(small, {{1001, 300}, {1100, 400}}, 4);
  add(small, {{900, 600}, {1000, 700}}, 5);
  std::vector<int> reds;
  for (size_t i = 0; i < list.Points().size(); i += 6) reds.push_back(list.Points()[i].color.r);
  // 3 lies beside the large picture and is drawn before it; 4 comes within a pixel of it, and 5 lies on it.
  EXPECT_THAT(reds, ElementsAre(1, 3, 2, 4, 5));
  // The last batch goes back to the page of the first but cannot be merged into it, because 4 and
  // 5 would then be drawn before the large picture.
  ASSERT_EQ(list.Batches().size(), 3);
  EXPECT_EQ(list.Batches()[0].page, list.Batches()[2].page);
  EXPECT_NE(list.Batches()[0].page, list.Batches()[1].page);
}

TEST_F(DrawingTest, ASlicedSpriteIsRasterisedForItsBorderNotItsStretchedMiddle) {
  const Sprite* panel = Sprites::FromSvg(R"(<svg width="40" height="40" data-border="10 10 10 10"/>)");
  // The middle quad stretches 20 units of the picture over 880 pixels, a scale of 44. The corner
  // quad shows 10 units on 20 pixels, a scale of 2, and that one must decide: 40 * 2 = 80 texels.
  std::vector<Vertex> mesh = Quad({{20, 20}, {900, 600}}, {}, nullptr, panel->InnerUv());
  for (const Vertex& vertex : Quad({{}, {20, 20}}, {}, nullptr, {{}, {0.25f, 0.25f}})) mesh.push_back(vertex);
  list.Begin({1280, 720}, {});
  list.AddMesh(mesh, panel, {});
  EXPECT_NEAR(list.Batches().at(0).page->Writes().back().size.x, 80, 2);
}

TEST_F(DrawingTest, NestedClipsCutThePicture) {
  Overlay().Add([](DrawList& frame) {
    frame.PushClip({{100, 100}, {300, 200}});
    // The two clips overlap from (200, 100) to (300, 150). The lower edges belong to the clip and
    // the upper ones do not, so pixel 299 is painted and 300 is not.
    frame.PushClip({{200, 50}, {400, 150}});
    frame.AddMesh(Quad({{}, {1280, 720}}), nullptr, {});
    // This clip misses the overlap, so what is left is empty and must hide the red quad, not let
    // it through at (920, 620).
    frame.PushClip({{900, 600}, {950, 650}});
    frame.AddMesh(Quad({{}, {1280, 720}}, Color::Rgb(0xFF0000)), nullptr, {});
    for (int i = 0; i < 3; ++i) frame.PopClip();
    // With all three clips popped the whole screen is open again, and the last argument tints the
    // white vertices red.
    frame.AddMesh(Quad({{0, 700}, {10, 720}}), nullptr, {}, Color::Rgb(0xFF0000));
  });
  const Bitmap frame = test::CaptureFrame();
  for (const Vector2 point : {Vector2{200, 100}, {299, 149}}) EXPECT_EQ(PixelAt(frame, point), White);
  for (const Vector2 point : {Vector2{199, 100}, {200, 99}, {300, 149}, {299, 150}, {920, 620}}) {
    EXPECT_EQ(PixelAt(frame, point), Black);
  }
  EXPECT_EQ(PixelAt(frame, {5, 710}), Red);
}

TEST_F(DrawingTest, ASpriteShowsUprightAboutItsPivotAndBlendsItsTint) {
  // SVG counts y downwards, so the red quarter is the upper left. With the pivot at the lower-left
  // corner it covers x 0 to 0.5 and y 0.5 to 1 in the world; a flipped picture would swap the two
  // results below.
  Spawn<SpriteRenderer>(Sprites::FromSvg(R"(<svg width="100" height="100" data-pivot="0 0">
      <rect width="50" height="50" fill="#ff0000"/></svg>)"));
  // Half-transparent green over black gives 255 * 0.5, rounded to 128.
  Square({-3, 0}).color = Color::Rgb(0x00FF00, 0.5f);
  const Bitmap frame = test::CaptureFrame();
  EXPECT_EQ(PixelAt(frame, camera.WorldToScreenPoint({0.25f, 0.75f})), Red);
  EXPECT_EQ(PixelAt(frame, camera.WorldToScreenPoint({0.25f, 0.25f})), Black);
  EXPECT_EQ(PixelAt(frame, camera.WorldToScreenPoint({-3, 0})), (Pixel{0, 128, 0, 255}));
}

TEST_F(DrawingTest, WhiteTilesUnderAWhiteDiscShowNoSeamFringeOrNeighbour) {
  // The offset of 0.936 by 1.944 pixels keeps the tile edges off whole pixels, where seams would
  // show.
  camera.GetTransform().SetPosition({0.013f, 0.027f});
  // With no fill given, SVG paints this square black. It lies beneath the tiles, so it darkens any
  // gap between them.
  Spawn<SpriteRenderer>(
      Sprites::FromSvg(R"(<svg width="99" height="99"><rect width="99" height="99"/></svg>)"));
  for (const Vector2 side : {Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
    Square(side * 1.15f).GetTransform().SetLocalScale(2.3f);
  }
  Spawn<SpriteRenderer>(
      Sprites::FromSvg(
          R"(<svg width="90" height="90"><circle cx="45" cy="45" r="40" fill="#ffffff"/></svg>)"))
      .GetTransform()
      .SetLocalRotation(17);
  const Bitmap frame = test::CaptureFrame();
  int darkest = 255;
  // The tiles reach 2.3 * 72 = 165.6 pixels from their centre, so this 320-pixel square stays
  // inside them even with the camera moved.
  for (int y = 200; y < 520; ++y) {
    for (int x = 480; x < 800; ++x) darkest = std::min<int>(darkest, frame.At(x, y).g);
  }
  EXPECT_GE(darkest, 253);
}

TEST_F(DrawingTest, ParticlesBurstEmitAndRunOutOnGameTimeWithoutTheGamesRandomNumbers) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);
  ParticleSystem& system = Particles(Game().Root());
  // 21 a second for 0.5 s makes 10 whole particles, and with the burst of 5 that is 15. None of
  // them may appear while the time scale is 0.
  system.rate = 21;
  system.duration = 0.5f;
  system.Play();
  EXPECT_EQ(Drawn().size(), 5);
  Time::SetScale(0);
  Wait(2);
  EXPECT_EQ(system.ParticleCount(), 5);
  Time::SetScale(1);
  Wait(0.75);
  EXPECT_EQ(system.ParticleCount(), 15);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_GT(system.DrawnBounds().extents.x, 1);
  Wait(1);
  EXPECT_FALSE(system.IsPlaying());
  // The seed is the same as for the expected value, so one number drawn by the particles from the
  // game's generator would change this result.
  EXPECT_EQ(Random::Value(), expected);
}

TEST_F(DrawingTest, ParticlesPlayAndStopWithTheirChildren) {
  ParticleSystem& parent = Particles(Game().Root());
  ParticleSystem& child = Particles(parent.Object());
  child.loop = true;
  child.duration = 0.1f;
  // The child bursts 5 at a time and loops every 0.1 s, so three rounds would make 15 and the
  // limit has to hold them at 12.
  child.maxParticles = 12;
  parent.Play();
  Wait(0.5);
  EXPECT_EQ(child.ParticleCount(), 12);
  parent.Stop();
  EXPECT_TRUE(child.IsPlaying() && !child.IsEmitting());
  parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child.IsPlaying());

  parent.Play();
  // Play is not taken up again when the object comes back, and no old particles are left to draw.
  parent.Object().SetActive(false);
  parent.Object().SetActive(true);
  EXPECT_THAT(Drawn(), ElementsAre());
}

}  // namespace
}  // namespace vantorel::engine
