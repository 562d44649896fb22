/*
 * Draws small scenes on a 1920 by 1080 canvas and judges them by captured pixels, by the number of
 * batches and by how often a mesh is built. Positions are screen pixels with the origin at the
 * lower left, so a centred element lies around (960, 540). Colours are chosen so that one channel
 * tells the layers apart. Since the background is black, a channel at 0 means that nothing with
 * that colour was drawn there.
 */
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/renderer_graphic.h"
#include "engine/ui/shine_effect.h"

namespace vantorel::test {
namespace {

using namespace engine;

constexpr Color Red = Color::Rgb(0xFF0000);
constexpr Color Blue = Color::Rgb(0x0000FF);

// Effects run as part of building a mesh, so counting the calls counts the builds.
class CountingEffect final : public MeshEffect {
 public:
  void ModifyMesh(Mesh&) override { ++builds; }

  int builds = 0;
};

class DrawingTest : public CanvasTest {
 protected:
  // Draws one frame into a list that the fixture keeps, and returns how many batches the frame
  // took.
  size_t DrawBatches() {
    DrawFrame(*runtime, _list);
    return _list.Batches().size();
  }

 private:
  DrawList _list;
};

// Adds up half the determinant of two edges of each triangle. The absolute value makes the winding
// irrelevant, but overlapping triangles would count twice.
float AreaOf(const Mesh& mesh) {
  std::vector<Vertex> stream;
  mesh.GetTriangleStream(stream);
  float area = 0;
  for (size_t i = 0; i < stream.size(); i += 3) {
    const Vector2 corner = stream[i].position;
    area +=
        std::abs(Affine{stream[i + 1].position - corner, stream[i + 2].position - corner}.Determinant()) / 2;
  }
  return area;
}

TEST_F(DrawingTest, AFillShowsItsShareFromTheRightSide) {
  Image& image = ui::MakeImage(canvas, "Bar", ui::Sized({200, 200}), dialog::RoundedSprite());
  struct Case {
    FillMethod method;
    float amount;
    Vector2 shown;
  };
  // `shown` is an offset from the centre that must be filled, while the point opposite must be
  // empty. Right at 0.3 covers x from -100 to -40, so -60 is filled and 60 is not. The turning
  // fills start at the top: 0.625 counter-clockwise sweeps 225 degrees, which takes in (-60, 20)
  // at about 72 but not its opposite at about 252.
  for (const auto& [method, amount, shown] : {
           Case{FillMethod::Right, 0.3f, {-60, 0}},
           Case{FillMethod::Left, 0.1f, {90, 0}},
           Case{FillMethod::Up, 0.6f, {0, -60}},
           Case{FillMethod::Down, 0.5f, {0, 60}},
           Case{FillMethod::Clockwise, 0.125f, {20, 60}},
           Case{FillMethod::CounterClockwise, 0.625f, {-60, 20}},
       }) {
    SCOPED_TRACE(static_cast<int>(method));
    image.SetFillMethod(method);
    image.SetFillAmount(amount);
    // Holds for the turning fills too because their amounts are whole eighths, and each eighth of
    // a square has the same area: 0.125 gives a triangle of 100 by 100 / 2 = 5000.
    EXPECT_NEAR(AreaOf(image.GetMesh()), 200 * 200 * amount, 1);
    const Bitmap frame = CaptureFrame();
    EXPECT_EQ(PixelAt(frame, CenterOf(image) + shown).r, 255);
    EXPECT_EQ(PixelAt(frame, CenterOf(image) - shown).r, 0);
  }
}

TEST_F(DrawingTest, AMeshIsBuiltAgainOnlyWhenItWouldDiffer) {
  auto& group = ui::Make<CanvasGroup>(canvas, "Group");
  Image& image = ui::MakeImage(group, "Image", ui::Fill(), nullptr);
  // The material writes its own colour into the vertices, so a change of that property makes the
  // built mesh out of date.
  const auto material = std::make_shared<Material>([](const Material& self, Mesh& mesh, const Rect&) {
    for (Vertex& vertex : mesh.Vertices()) vertex.color = self.GetColor("Paint");
  });
  image.SetMaterial(material);
  auto& effect = image.Object().AddComponent<CountingEffect>();
  // Resets the counter as it reads it, so each check sees the builds since the one before.
  const auto builds = [&] {
    DrawBatches();
    return std::exchange(effect.builds, 0);
  };
  EXPECT_EQ(builds(), 1);

  // A group's alpha and position leave the vertices as they are, and setting the colour an image
  // already has is no change.
  group.alpha = 0.5f;
  group.GetRect().SetAnchoredPosition({30, 0});
  image.SetColor(image.GetColor());
  EXPECT_EQ(builds(), 0);

  // The image fills the group, so the group's new size changes the image's mesh.
  group.GetRect().SetSize({50, 50});
  EXPECT_EQ(builds(), 1);
  material->SetColor("Paint", Red);
  EXPECT_EQ(builds(), 1);
  EXPECT_EQ(image.GetMesh().Vertices()[0].color, Red);
}

TEST_F(DrawingTest, GroupsMultiplyAndAClipCostsBatchesOnlyWhenItCuts) {
  auto& outer = ui::Make<CanvasGroup>(canvas, "Outer");
  auto& inner = ui::Make<CanvasGroup>(outer, "Inner");
  outer.alpha = inner.alpha = 0.5f;
  ui::MakeImage(inner, "Before", ui::At(align::BottomLeft, {}, {10, 10}), nullptr, Red);
  auto& clip = ui::Make<ClipRect>(canvas, "Clip", ui::Sized({200, 200}));
  Image& inside = ui::MakeImage(clip, "Inside", ui::Fill(10), nullptr, Red);
  ui::MakeImage(clip, "Outside", ui::At(align::Center, {400, 0}, {50, 50}), nullptr, Red);
  ui::MakeImage(canvas, "After", ui::At(align::TopRight, {}, {10, 10}), nullptr, Red);
  // The clip reaches from x 860 to 1060. One image lies wholly inside it and the other wholly
  // outside, so nothing has to be cut and the images before, within and after the clip share one
  // batch.
  EXPECT_EQ(DrawBatches(), 1);

  // The image now spans x 660 to 1260 and crosses the clip's edge at 1060, hence the samples five
  // pixels to either side.
  inside.GetRect().SetSize({600, 100});
  const Bitmap frame = CaptureFrame();
  // Both groups are at half alpha: 255 * 0.5 * 0.5 is about 64.
  EXPECT_NEAR(PixelAt(frame, CenterOf("Before")).r, 64, 1);
  EXPECT_EQ(PixelAt(frame, {1055, 540}).r, 255);
  EXPECT_EQ(PixelAt(frame, {1065, 540}).r, 0);
  EXPECT_EQ(PixelAt(frame, CenterOf("After")).r, 255);
}

TEST_F(DrawingTest, AControlShowsItsStateWhileTheGameStandsStill) {
  Button& button = AddButton(canvas, "Ok");
  // The wait gives a change of tint time to finish, which it must do although the time scale is 0.
  const auto brightness = [&] {
    Wait(0.5);
    return PixelAt(CaptureFrame(), CenterOf(button)).r;
  };
  Time::SetScale(0);
  PointerDown(CenterOf(button));
  EXPECT_LT(brightness(), 230);
  // A group that switches its controls off stops the press but does not dim the button; only the
  // button's own setting does that.
  canvas.AddComponent<CanvasGroup>().interactable = false;
  EXPECT_EQ(brightness(), 255);
  button.SetInteractable(false);
  EXPECT_LT(brightness(), 160);
}

TEST_F(DrawingTest, AShineBrightensOnlyTheSpriteUnderItsBand) {
  const Image& image = ui::MakeImage(canvas, "Card", ui::Sized({400, 200}), dialog::RoundedSprite(), Blue);
  auto& shine = image.Object().AddComponent<ShineEffect>();
  shine.SetLocation(0.5f);
  // The card is pure blue, so red in a pixel comes from the shine. The point at x 800 is on the
  // card but away from the band.
  const Bitmap middle = CaptureFrame();
  EXPECT_GT(PixelAt(middle, {960, 540}).r, 120);
  EXPECT_EQ(PixelAt(middle, {800, 540}).r, 0);

  shine.SetLocation(0.12f);
  const Bitmap corner = CaptureFrame();
  // The first point is 20 pixels in from the card's upper left corner. The second is only 2 pixels
  // in, where the rounded sprite is transparent, so the band must not show there.
  EXPECT_GT(PixelAt(corner, {780, 620}).r, 50);
  EXPECT_EQ(PixelAt(corner, {762, 638}).r, 0);
}

TEST_F(DrawingTest, ARendererTakesItsPlaceAmongTheGraphics) {
  ui::MakeImage(canvas, "Behind", ui::Fill(), nullptr, Blue);
  SceneObject& object = ui::MakeRect(canvas, "Sprite", ui::Sized({10, 10}));
  object.GetTransform().SetLocalScale(400);
  object.AddComponent<RendererGraphic>(object.AddComponent<SpriteRenderer>(dialog::RoundedSprite()));
  ui::MakeImage(canvas, "InFront", ui::Sized({20, 20}), nullptr, Red);
  const Bitmap frame = CaptureFrame();
  // Green is 255 in the white sprite and 0 in both images. It shows at x 1000, above the blue
  // ground, but not at 960, where the later red square covers it.
  EXPECT_EQ(PixelAt(frame, {1000, 540}).g, 255);
  EXPECT_EQ(PixelAt(frame, {960, 540}).g, 0);
}

TEST_F(DrawingTest, AWholeDialogTakesFewBatches) {
  ui::MakeImage(canvas, "Ground", ui::Fill(), nullptr, Color::Rgb(0x3FA46A));
  ui::MakeText(canvas, "Scores", ui::At(align::TopLeft, {20, -20}, {380, 260}),
               "1. Змейка 120\n<color=#DE4D4EFF>2. Player</color>\n3. A very long nickname indeed, really\n",
               {.size = 48, .alignment = align::TopLeft, .outline = 0.09f, .shadow = 0.06f, .markup = true});
  Image& panel = dialog::MakePanel(canvas, "Panel", ui::Sized({1000, 940}), Color::White());
  ui::MakeText(panel, "Title", ui::TopStrip(110, 20, 60), "Before you play", dialog::TitleStyle);
  ui::MakeText(panel, "Body", ui::TopStrip(100, 120, 60),
               "A text that is longer than its rectangle is wide goes on in the next line.",
               dialog::BodyStyle);
  ui::MakeTextField(panel, "Name", ui::TopStrip(80, 240, 60), dialog::RoundedSprite(), "Name",
                    dialog::RowStyle)
      .targetImage->SetColor(dialog::Shade);
  // The list is 940 - 180 - 350 = 410 units high and its 20 rows need at least 1440, so rows are
  // cut at its edges and the clip has to work.
  ScrollView& list = ui::MakeScrollList(panel, "List", ui::Fill(60, 180, 60, 350), Axis::Vertical, 8);
  for (int i = 0; i < 20; ++i) {
    const std::string name = "Choice " + std::to_string(i);
    dialog::MakeCheckBox(*list.content, name, ui::Sized({860, 72}), name);
  }
  LayoutGroup& row = ui::MakeLayout(panel, "Buttons", ui::BottomStrip(90, 50), Axis::Horizontal, 24);
  dialog::MakeButton(row, "Terms", ui::Sized({200, 90}), "Terms", dialog::ButtonKind::Link);
  dialog::MakeButton(row, "Later", ui::Sized({200, 90}), "Later", dialog::ButtonKind::Secondary);
  dialog::MakeButton(row, "Buy", ui::Sized({200, 90}), "Buy").SetInteractable(false);
  dialog::MakeButton(row, "Accept", ui::Sized({200, 90}), "Accept")
      .Object()
      .AddComponent<ShineEffect>()
      .SetLocation(0.4f);

  // Brings the dialog into a state of use before counting: a box ticked, the list scrolled and the
  // field focused with text in it.
  Tap("Choice 2");
  Drag("List", {0, 110});
  Tap("Name");
  Type("Wriggly");
  EXPECT_LE(DrawBatches(), 6);
  SaveScreenshot("dialog.png");
}

}  // namespace
}  // namespace vantorel::test
