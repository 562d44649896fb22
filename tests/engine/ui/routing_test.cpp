/*
 * Follows presses from the screen to the control that should get them, across canvases, fingers,
 * pauses and destroyed targets. Buttons count their clicks in a map shared by the fixture, and a
 * pad records holding and dragging. AddButton centres its buttons, so several of them lie on top
 * of each other at the same point and the order of drawing decides. Reading a count with [] adds
 * an entry, so checks for an empty map must come before it.
 */
#include "engine/ui/canvas_test.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/virtual_pointer.h"

namespace vantorel::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The offset is measured from where the press began, not from the last event, and it is not reset
// on release, so a test can read it afterwards.
class Pad final : public UiComponent, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { isDown = true; }
  void OnPointerUp(const PointerEvent&) override { isDown = false; }
  void OnDrag(const PointerEvent& event) override { offset = event.position - event.pressPosition; }

  bool isDown = false;
  Vector2 offset{};
};

class RoutingTest : public CanvasTest {
 protected:
  Pad& AddPad() {
    const ui::Place place = ui::At(align::BottomLeft, {}, {300, 300});
    // The surface is fully transparent and still takes the pointer.
    return ui::MakeSurface(canvas, "Pad", place, nullptr, Color::Clear()).Object().AddComponent<Pad>();
  }
  void TapAt(Vector2 point) {
    PointerDown(point);
    PointerUp(point);
  }

  static constexpr Vector2 Middle{960, 540};
  // Clear of the centred buttons and of the pad, which ends at x 300.
  static constexpr Vector2 Away{1800, 100};
};

TEST_F(RoutingTest, AClickNeedsPressAndReleaseOnTheButton) {
  const Button& button = AddButton(canvas, "Ok");
  PointerMove(Middle);
  EXPECT_EQ(button.State(), ControlState::Highlighted);
  PointerDown(Middle);
  EXPECT_EQ(button.State(), ControlState::Pressed);
  PointerUp(Away);
  EXPECT_EQ(button.State(), ControlState::Normal);
  PointerDown(Away);
  PointerUp(Middle);
  // Neither half of a click is enough: a press released elsewhere and a release that began
  // elsewhere both do nothing.
  EXPECT_THAT(clicks, IsEmpty());

  Tap("Ok");
  EXPECT_EQ(clicks["Ok"], 1);
}

TEST_F(RoutingTest, TheQueryAgreesWithARealTap) {
  struct Case {
    std::string reason;
    std::function<void(CanvasGroup&, Button&)> change;
  };
  // Each change is made to a fresh pair of groups and a button, and must give the reason beside
  // it. A plain image on top does not get in the way, while a backdrop does.
  const Case cases[] = {
      {"can be tapped", [](auto& group, auto&) { ui::MakeImage(group, "Decoration", ui::Fill(), nullptr); }},
      {"is disabled", [](auto&, auto& button) { button.SetInteractable(false); }},
      {"is disabled", [](auto& group, auto&) { group.interactable = false; }},
      {"takes no pointer input", [](auto& group, auto&) { group.blocksPointer = false; }},
      {"is hidden", [](auto& group, auto&) { group.SetShown(false); }},
      {"is hidden", [](auto& group, auto&) { group.Object().SetActive(false); }},
      {"is hidden", [](auto&, auto& button) { button.GetRect().SetLocalScale(0); }},
      {"is covered by \"Backdrop\"", [](auto& group, auto&) { dialog::MakeBackdrop(group); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    auto& outer = ui::Make<CanvasGroup>(canvas, "Outer");
    Button& button = AddButton(ui::Make<CanvasGroup>(outer, "Inner"), "Ok");
    test.change(outer, button);

    const TapCheck check = CheckTap(button.Object());
    EXPECT_EQ(check.Reason(), test.reason);
    EXPECT_EQ(TappableObjects().size(), check ? 1 : 0);
    // The real tap must agree with the prediction, whatever the reason was.
    TapAt(Middle);
    EXPECT_EQ(std::exchange(clicks["Ok"], 0), check ? 1 : 0);
    // The old group must be gone before the next case, since its button or backdrop would lie at
    // the same point.
    outer.Object().Destroy();
    Step();
  }
}

TEST_F(RoutingTest, TheHighestCanvasAndTheLastSiblingWin) {
  SceneObject& above = ui::MakeCanvas(Game().Root(), "Above", 2);
  AddButton(above, "First");
  AddButton(above, "Last");
  // Created last but with the lower order, so the canvas's order must win over the order of
  // creation.
  AddButton(ui::MakeCanvas(Game().Root(), "Below", 1), "Lower");
  TapAt(Middle);
  EXPECT_THAT(clicks, ElementsAre(Pair("Last", 1)));
}

TEST_F(RoutingTest, TheSystemLayerTakesOnlyThePressesThatBeginOnIt) {
  const Pad& pad = AddPad();
  const Button& covered = AddButton(canvas, "Game");
  AddButton(ui::MakeCanvas(runtime->SystemLayer().Root(), "System"), "Banner");

  TapAt(Middle);
  EXPECT_THAT(clicks, ElementsAre(Pair("Banner", 1)));
  EXPECT_EQ(covered.State(), ControlState::Normal);
  EXPECT_EQ(CheckTap(covered.Object()).Reason(), "is covered by \"Banner\"");

  // This press begins on the pad and ends over the banner. The pad keeps it and gets the release
  // too: (960, 540) - (100, 100) = (860, 440).
  PointerDown({100, 100});
  PointerUp(Middle);
  EXPECT_EQ(pad.offset, Vector2(860, 440));
  EXPECT_FALSE(pad.isDown);
}

TEST_F(RoutingTest, FingersActIndependentlyAndOnlyTheFirstIsPrimary) {
  const Pad& pad = AddPad();
  AddButton(canvas, "Dash");
  const auto& router = Game().Service<PointerRouter>();
  PointerDown({100, 100}, 1);
  EXPECT_TRUE(router.WasPrimaryPressed());
  // The first finger is still down, so this press is not the primary one, though it clicks its
  // button as usual.
  PointerDown(Middle, 2);
  EXPECT_FALSE(router.WasPrimaryPressed());
  PointerMove({102, 100}, 1);
  PointerUp(Middle, 2);

  EXPECT_EQ(clicks["Dash"], 1);
  // The second finger's press and release leave the first one's drag alone, and even a move of two
  // pixels arrives.
  EXPECT_EQ(pad.offset, Vector2(2, 0));
  EXPECT_TRUE(pad.isDown);
}

TEST_F(RoutingTest, APressSurvivesAPauseADestroyedTargetAndAThrowingHandler) {
  Button& button = AddButton(canvas, "Ok");
  PointerDown(Middle);
  // Going to the background cancels the press, so the release after the return must not click.
  runtime->SetInBackground(true);
  EXPECT_EQ(CheckTap(button.Object()).result, TapCheck::Result::Paused);
  runtime->SetInBackground(false);
  EXPECT_EQ(button.State(), ControlState::Normal);
  PointerUp(Middle);

  PointerDown(Middle);
  button.Object().Destroy();
  // The new button lies exactly where the pressed one was. The release must not click it, because
  // the press was not its own.
  AddButton(canvas, "Next").OnClick.Add([] { throw std::runtime_error("broken handler"); });
  Step();
  PointerUp(Middle);
  EXPECT_THAT(clicks, IsEmpty());

  Tap("Next");
  Tap("Next");
  // Both taps reach the handler, so the first exception did not stop the router from working.
  EXPECT_EQ(log.Count("broken handler"), 2);
  log.Clear();
}

TEST_F(RoutingTest, AVirtualPointerWorksControlsThatATapWouldReach) {
  Screen::SetMetrics({.size = {960, 540}});
  const Pad& pad = AddPad();
  const Button& button = AddButton(canvas, "Dash");
  VirtualPointer stick;
  VirtualPointer key;

  ASSERT_TRUE(stick.Press(pad.Object()));
  // The drag is given in layout units but arrives as pixels: the screen is half the reference
  // size, so (100, -40) becomes (50, -20).
  stick.DragTo({100, -40});
  ASSERT_TRUE(key.Press(button.Object()));
  key.Release();
  EXPECT_EQ(pad.offset, Vector2(50, -20));
  EXPECT_EQ(clicks["Dash"], 1);

  dialog::MakeBackdrop(canvas);
  // A new press is refused once the backdrop covers the button, but the stick's earlier hold lasts
  // until the game goes to the background.
  EXPECT_FALSE(key.Press(button.Object()));
  EXPECT_TRUE(stick.IsPressed());
  runtime->SetInBackground(true);
  EXPECT_FALSE(stick.IsPressed());
  EXPECT_FALSE(pad.isDown);
}

TEST_F(RoutingTest, ACheckBoxFlipsButAGroupKeepsOneOn) {
  std::vector<std::string> changes;
  const auto add = [&](const std::string& name, float y) -> Toggle& {
    Toggle& toggle = dialog::MakeCheckBox(canvas, name, ui::At(align::Center, {0, y}, {300, 80}), name);
    // The name is copied because the parameter is gone by the time the toggle changes; the list
    // outlives the toggles' use and is captured by reference.
    toggle.OnValueChanged.Add([&changes, name](bool isOn) { changes.push_back((isOn ? "+" : "-") + name); });
    return toggle;
  };
  const Toggle& alone = add("Alone", 100);
  auto& group = canvas.AddComponent<ToggleGroup>();
  group.Add(add("A", 0));
  group.Add(add("B", -100));

  Tap(alone);
  EXPECT_TRUE(alone.checkmark->IsActive());
  for (const char* name : {"Alone", "A", "A", "B"}) Tap(name);
  EXPECT_FALSE(alone.checkmark->IsActive());
  // Alone may go off again. The second tap on A changes nothing, since the group keeps it on, and
  // B switches A off before it reports itself on.
  EXPECT_THAT(changes, ElementsAre("+Alone", "-Alone", "+A", "-A", "+B"));
}

}  // namespace
}  // namespace vantorel::test
