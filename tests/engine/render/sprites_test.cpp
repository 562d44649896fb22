/*
 * Follows a sprite from its SVG text to its place in the atlas. Sprites reads the shape and caches
 * the result by name and palette, Paint() turns it into pixels, and Atlas::Place() rasterises it
 * at the scale asked for. Artwork comes from a temporary folder. The atlas is one shared instance,
 * so tests that change its settings or subscribe to it have to undo that before they end.
 */
#include "engine/render/sprites.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/startup_error.h"
#include "engine/io/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "support/render/render_test.h"

namespace vantorel::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SpritesTest : public test::RenderTest {
 protected:
  SpritesTest() {
    Resources::SetFolder(assets.Path());
    Atlas::Instance().Clear();
  }

  // Opaque on the upper-left quarter only.
  static const Sprite& Quarter() {
    return *Sprites::FromSvg(
        R"(<svg width="40" height="20"><rect width="20" height="10" fill="#ffffff"/></svg>)");
  }
  static Vector2 TexelsOf(const AtlasRegion& region) {
    // The span runs downwards, with a negative y, so the sign is turned to get a positive size.
    return region.span * Vector2(region.page->Pixels().Size()) * Vector2{1, -1};
  }

  test::TempFolder assets;
};

TEST_F(SpritesTest, ReadsTheShapeFromTheRootElementAlone) {
  // The text holds traps for a loose search: stroke-width stands before width, the quotes and
  // spacing vary, and the inner rect has a width of its own.
  assets.Write("art/t/shaped.svg", R"(<?xml version="1.0"?><svg stroke-width="3" width='200px' height = "100"
      data-pixels-per-unit="50" data-pivot="0.25 1" data-border="10 20 30 40"><rect width="7"/></svg>)");
  const Sprite* sprite = Sprites::Get("t/shaped");
  // 200 by 100 pixels at 50 a unit are 4 by 2 units. The pivot lies a quarter in from the left and
  // at the top, so the rect runs from -1 to 3 and from -2 to 0.
  EXPECT_EQ(sprite->LocalRect(), (Rect{{-1, -2}, {3, 0}}));
  // The border is read as left, bottom, right, top: 10/200 = 0.05, 20/100 = 0.2, 1 - 30/200 = 0.85
  // and 1 - 40/100 = 0.6.
  EXPECT_EQ(sprite->InnerUv(), (Rect{{0.05f, 0.2f}, {0.85f, 0.6f}}));
  EXPECT_FALSE(sprite->HasTexture());
  EXPECT_EQ(Sprites::Get("t/shaped"), sprite);
}

TEST_F(SpritesTest, AMissingOrMalformedSpriteIsAStartupErrorThatNamesIt) {
  const auto get = [] { Sprites::Get("t/bad"); };
  EXPECT_THAT(get, ThrowsMessage<StartupError>(HasSubstr("t/bad")));
  // In the last text the left and right borders take 12 of the 10 units of width.
  for (const char* text : {"", "<svg", R"(<svg width="10"/>)", R"(<svg width="100%" height="10"/>)",
                           R"(<svg width="10" height="10" data-pivot="1"/>)",
                           R"(<svg width="10" height="10" data-border="6 0 6 0"/>)"}) {
    assets.Write("art/t/bad.svg", text);
    EXPECT_THAT(get, ThrowsMessage<StartupError>(HasSubstr("t/bad"))) << text;
  }
}

TEST_F(SpritesTest, APaletteReplacesAllItsColoursAtOnce) {
  assets.Write("art/t/flag.svg", R"(<svg width="2" height="1"><rect width="1" height="1" fill="#FF0000"/>
      <rect x="1" width="1" height="1" fill="#0000ff"/></svg>)");
  // Replacing one colour after the other would turn red into blue and back into red, leaving both
  // halves red. The case of the hex digits must not matter either.
  const Bitmap swapped =
      Sprites::Get("t/flag", {{"#ff0000", "#0000ff"}, {"#0000FF", "#ff0000"}})->Paint({2, 1});
  EXPECT_EQ(swapped.At(0, 0), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(swapped.At(1, 0), (Pixel{255, 0, 0, 255}));
  // The swapped version must not take the place of the plain one.
  EXPECT_EQ(Sprites::Get("t/flag")->Paint({2, 1}).At(0, 0), (Pixel{255, 0, 0, 255}));
}

TEST_F(SpritesTest, AlphaIsLookedUpWithYUp) {
  EXPECT_EQ(Quarter().AlphaAt({0.2f, 0.8f}), 1);
  EXPECT_EQ(Quarter().AlphaAt({0.2f, 0.2f}), 0);
  // The point lies on the edge between the opaque and the clear half, so the lookup blends the
  // two.
  EXPECT_NEAR(*Quarter().AlphaAt({0.5f, 0.8f}), 0.5f, 0.01f);
  EXPECT_EQ(Sprite("unreadable", {{4, 4}}, [](Vector2Int) { return Bitmap(); }).AlphaAt({}), std::nullopt);
}

TEST_F(SpritesTest, TheAtlasRasterisesOncePerSizeAndAnnouncesTheFirst) {
  Atlas& atlas = Atlas::Instance();
  int announced = 0;
  // An announcement counts only if the texture is already there when the handler runs.
  atlas.OnSpriteAvailable.Add(&announced, [&](const Sprite& sprite) { announced += sprite.HasTexture(); });
  const AtlasRegion& region = atlas.Place(Quarter(), 2);
  EXPECT_EQ(TexelsOf(region), Vector2(80, 40));
  // The region at scale 2 is good enough for 1.4, so it is returned again. A scale of 3.5 needs a
  // new one and gets 4, or 160 by 80.
  EXPECT_EQ(&atlas.Place(Quarter(), 1.4f), &region);
  EXPECT_EQ(TexelsOf(atlas.Place(Quarter(), 3.5f)), Vector2(160, 80));
  EXPECT_EQ(announced, 1);
  // The handler refers to a local, while the atlas lives on after the test.
  atlas.OnSpriteAvailable.RemoveAll(&announced);
}

TEST_F(SpritesTest, TheAtlasDropsWhatHasPiledUpButNotAFrameThatNeedsItAll) {
  Atlas& atlas = Atlas::Instance();
  const int64_t budget = std::exchange(atlas.texelBudget, 1000);
  // The first trim drops the sprite. When it is needed again straight away, the later trims must
  // keep it, or it would be rasterised anew every frame.
  for (const bool kept : {false, true, true}) {
    atlas.Place(Quarter(), 1);
    atlas.Trim();
    EXPECT_EQ(Quarter().HasTexture(), kept);
  }
  atlas.texelBudget = budget;
}

TEST_F(SpritesTest, ALargePictureIsCoarseUntilTheWorkerHasPaintedIt) {
  std::atomic<bool> mayFinish = false;
  const Sprite ground("ground", {{500, 500}}, [&](Vector2Int size) {
    // Holds back the full-size painting. If Place() waited for it, or painted it on this thread,
    // the test would hang here.
    if (size.x > 500) mayFinish.wait(false);
    return Bitmap(size);
  });
  Atlas& atlas = Atlas::Instance();
  const auto width = [&] { return RoundToInt(TexelsOf(atlas.Place(ground, 100)).x); };
  atlas.SetRasterisesInBackground(true);
  EXPECT_EQ(width(), 250);
  EXPECT_EQ(width(), 250);
  // The value is set before the wake-up, and a worker that arrives later sees true and does not
  // wait at all.
  mayFinish = true;
  mayFinish.notify_all();
  EXPECT_TRUE(StepInRealTimeUntil([&] { return width() == Atlas::PageSize - AtlasPage::Overhead; }));
  atlas.SetRasterisesInBackground(false);
  // The sprite is a local, so the atlas must let go of it before it is destroyed.
  atlas.Clear();
}

TEST_F(SpritesTest, TheFontKernsAndKeepsEveryGlyphInsideItsQuad) {
  EXPECT_LT(Font::Kerning(U'A', U'V'), -0.03f);
  EXPECT_NEAR(Font::Kerning(U'H', U'H'), 0, 0.005f);
  EXPECT_EQ(Font::GetGlyph(U' ').sprite, nullptr);
  EXPECT_GT(Font::GetGlyph(U' ').advance, 0.1f);
  // The main font has neither, and would give both the same sign.
  EXPECT_GT(Font::GetGlyph(U'Ж').advance, Font::GetGlyph(U'г').advance * 1.3f);
  // From the main font, from the fallback, from neither, and not drawn at all.
  for (const char32_t drawn : {U'A', U' ', U'é', U'Ж'}) EXPECT_TRUE(Font::CanDraw(drawn));
  for (const char32_t missing : {U'\u4E2D', U'\U0001F600', U'\t', U'\n', U'\0'})
    EXPECT_FALSE(Font::CanDraw(missing));

  for (const char32_t character : std::u32string_view(U"HjÉ,Ж")) {
    int64_t plainInk = 0;
    for (const float outline : {0.0f, 0.1f}) {
      SCOPED_TRACE(fmt::format("U+{:04X}, outline {}", static_cast<int>(character), outline));
      const Sprite& sprite = *Font::GetGlyph(character, outline).sprite;
      const Bitmap picture = sprite.Paint(sprite.Size());
      const Vector2Int last = picture.Size() - 1;
      int64_t ink = 0;
      int64_t inkOnEdge = 0;
      for (int y = 0; y <= last.y; ++y) {
        // The remainder is 0 in the first and last column or row, so those pixels count as edge.
        // Ink there would mean that the glyph touches the border of its quad.
        for (int x = 0; x <= last.x; ++x) (x % last.x && y % last.y ? ink : inkOnEdge) += picture.At(x, y).a;
      }
      EXPECT_EQ(inkOnEdge, 0);
      // In the first round plainInk is 0, so this asks for any ink at all; in the second the
      // outline must add more than half.
      EXPECT_GT(ink, plainInk * 3 / 2);
      plainInk = ink;
    }
  }
}

}  // namespace
}  // namespace vantorel::engine
