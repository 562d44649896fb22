/*
 * Presses, disables and toggles the button widgets on a canvas and checks the scale, sprites and
 * fades that follow. The fixture puts controls together inside Assemble, so that they wake with
 * their fields already set, and the tests then drive them by pointer or from code and step the
 * frames. Expected scales are multiples of the uneven rest scale (2, 3), which shows that a widget
 * works from its own rest scale and not from 1. Sprites are compared by address, so the fixture's
 * sprites serve as the identities that the tests look for.
 */
#include <functional>

#include "engine/core/time.h"
#include "engine/ui/builders.h"
#include "support/ui/ui_test.h"
#include "widgets/buttons/generic_button.h"
#include "widgets/buttons/generic_toggle.h"
#include "widgets/buttons/image_toggle.h"
#include "widgets/buttons/no_thanks_button.h"
#include "widgets/buttons/rewarded_button.h"
#include "widgets/buttons/upgrade_button.h"

namespace vantorel::widgets {
namespace {

using namespace engine;

class ButtonsTest : public test::UiTest {
 protected:
  // The rest scale is set inside Assemble, before the control wakes. The axes differ so that a
  // press which set one value on both, instead of multiplying each, would show.
  template <class Control>
  Control& MakeControl() {
    Control* control = nullptr;
    Game().Assemble([&] {
      control = &ui::MakeButton<Control>(canvas, "Control", ui::Sized({200, 100}), &face);
      control->GetTransform().SetLocalScale(Vector2(2, 3));
    });
    return *control;
  }

  float ScaleX(const Component& control) const { return control.GetTransform().LocalScale().x; }

  SceneObject& canvas = ui::MakeCanvas(Game().Root(), "Canvas");
  const Sprite face{"face", {.size = {20, 20}}, {}};
  const Sprite greyed{"greyed", {.size = {20, 20}}, {}};
  const Sprite checked{"checked", {.size = {20, 20}}, {}};
  const Sprite coin{"coin", {.size = {10, 10}}, {}};
  const Sprite greyCoin{"grey coin", {.size = {10, 10}}, {}};

  // Its upgrade icon shows `checked` and its currency icon `coin`; `setUp` runs before it wakes.
  UpgradeButton& MakeUpgrade(const std::function<void(UpgradeButton&)>& setUp = {}) {
    auto& button = ui::MakeButton(canvas, "Upgrade", ui::Sized({300, 120}), &face);
    UpgradeButton* widget = nullptr;
    // The button is made before this Assemble and the widget inside it, so the widget finds its
    // button, texts, icons and disabled sprites in place when it wakes. No enabled sprites are
    // handed over: those are the ones that the images already show.
    Game().Assemble([&] {
      widget = &button.Object().AddComponent<UpgradeButton>();
      widget->button = &button;
      widget->titleText = &ui::MakeText(button, "Title", ui::Fill(), "");
      widget->currencyText = &ui::MakeText(button, "Price", ui::Fill(), "");
      widget->upgradeIconImage = &ui::MakeImage(button, "Upgrade Icon", ui::Sized({40, 40}), &checked);
      widget->currencyIconImage = &ui::MakeImage(button, "Currency Icon", ui::Sized({40, 40}), &coin);
      widget->upgradeIconDisabledSprite = &greyed;
      widget->currencyIconDisabledSprite = &greyCoin;
      if (setUp) setUp(*widget);
    });
    return *widget;
  }
};

TEST_F(ButtonsTest, PressShrinksOnGameTimeAndReleaseEasesBackToRest) {
  auto& button = MakeControl<GenericButton>();
  auto& toggle = MakeControl<GenericToggle>();
  // At scale 3 a control is 300 units tall, so moving the toggle by 400 keeps it clear of the
  // button, and a press reaches just one of them.
  toggle.GetRect().SetAnchoredPosition({0, 400});
  for (Component* control : std::initializer_list<Component*>{&button, &toggle}) {
    const Vector2 center = CenterOf(*control);
    PointerDown(center);
    // A full press takes 8% off, and its first frame a third of that: 2 * (1 - 0.0267) = 1.947.
    EXPECT_NEAR(ScaleX(*control), 2 * (1 - 0.08f / 3), 1e-5f);
    // With the time scale at 0 ten frames leave the shrink where it was; it goes on to 2 * 0.92 =
    // 1.84 once time runs again.
    Time::SetScale(0);
    Step(10);
    EXPECT_NEAR(ScaleX(*control), 2 * (1 - 0.08f / 3), 1e-5f);
    Time::SetScale(1);
    Step(30);
    EXPECT_NEAR(ScaleX(*control), 2 * 0.92f, 1e-5f);
    EXPECT_NEAR(control->GetTransform().LocalScale().y, 3 * 0.92f, 1e-5f);

    PointerUp(center);
    Step(60);
    // Compared exactly: the release has to end on the rest scale itself, or small errors would add
    // up over many presses.
    EXPECT_EQ(control->GetTransform().LocalScale(), Vector2(2, 3));
    // The toolkit's own look stays out of it.
    EXPECT_EQ(static_cast<Control*>(control)->CurrentLook().scale, 1);
  }

  // Re-enabling a pressed control sets its state instantly.
  PointerDown(CenterOf(button));
  button.SetEnabled(false);
  button.SetEnabled(true);
  // No frame is stepped after the enabling, so an eased press would not have reached 1.84 yet.
  EXPECT_EQ(ScaleX(button), 2 * 0.92f);
  PointerUp(CenterOf(button));
}

TEST_F(ButtonsTest, DisabledShowsTheDisabledSpriteOnlyWhenThereIsOne) {
  auto& button = MakeControl<GenericButton>();
  button.SetInteractable(false);
  EXPECT_EQ(button.targetImage->GetSprite(), &face);

  button.stateSprites.disabled = &greyed;
  // The control is already disabled when it gets its sprite, so it goes through enabled and back
  // to make it choose its look again.
  button.SetInteractable(true);
  button.SetInteractable(false);
  EXPECT_EQ(button.targetImage->GetSprite(), &greyed);
  Step(30);
  // Being disabled changes the sprite but not the scale.
  EXPECT_EQ(ScaleX(button), 2);
  button.SetInteractable(true);
  EXPECT_EQ(button.targetImage->GetSprite(), &face);

  // A group that holds its controls back while it fades in does not grey them.
  auto& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;
  Step();
  // The state is Disabled although the control's own flag is still on, so the sprite has to depend
  // on that flag and not on the state.
  EXPECT_EQ(button.State(), ControlState::Disabled);
  EXPECT_EQ(button.targetImage->GetSprite(), &face);
}

TEST_F(ButtonsTest, ImageToggleTurnsItsImageBeforeTheValueChanges) {
  auto& toggle = MakeControl<ImageToggle>();
  toggle.stateSprites.selected = &checked;
  std::vector<std::pair<bool, const Sprite*>> changes;
  // Records the sprite as a listener sees it during the change. The first tap must give {true,
  // checked}; an image turned after the callback would give {true, face}.
  toggle.OnValueChanged.Add([&](bool isOn) { changes.emplace_back(isOn, toggle.targetImage->GetSprite()); });

  Tap(toggle);
  Tap(toggle);
  EXPECT_EQ(changes, (std::vector<std::pair<bool, const Sprite*>>{{true, &checked}, {false, &face}}));
  EXPECT_EQ(toggle.targetImage->GetSprite(), &face);

  // Set from code, it shows the value too.
  toggle.SetIsOn(true);
  EXPECT_EQ(toggle.targetImage->GetSprite(), &checked);
  toggle.stateSprites.disabled = &greyed;
  // The disabled sprite goes before the selected one. The value stays on underneath, so enabling
  // brings `checked` back and not `face`.
  toggle.SetInteractable(false);
  EXPECT_EQ(toggle.targetImage->GetSprite(), &greyed);
  toggle.SetInteractable(true);
  EXPECT_EQ(toggle.targetImage->GetSprite(), &checked);

  // A group keeps its toggle on when it is clicked again.
  canvas.AddComponent<ToggleGroup>().Add(toggle);
  Tap(toggle);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(toggle.targetImage->GetSprite(), &checked);
}

TEST_F(ButtonsTest, RewardedShineSweepsEveryTwoSecondsAndParksWhileDisabled) {
  Button* made = nullptr;
  Game().Assemble([&] {
    made = &MakeControl<RewardedButton>();
    made->Object().AddComponent<ShineEffect>();
  });
  auto& shine = *made->Object().GetComponent<ShineEffect>();
  // A sweep takes the location from 0 to 1 in 2 s: 1.5 s gives 0.75, and 2.5 s is 0.5 s into the
  // second sweep, so 0.25.
  Wait(1.5);
  EXPECT_NEAR(shine.Location(), 0.75f, 0.01f);
  Wait(1);
  EXPECT_NEAR(shine.Location(), 0.25f, 0.01f);

  made->SetInteractable(false);
  Step();
  EXPECT_EQ(shine.Location(), 0);
  Wait(1);
  EXPECT_EQ(shine.Location(), 0);
  made->SetInteractable(true);
  // 0.25 after half a second shows that the sweep starts again from 0 and does not resume where it
  // was stopped.
  Wait(0.5);
  EXPECT_NEAR(shine.Location(), 0.25f, 0.01f);
}

TEST_F(ButtonsTest, NoThanksHidesUntilItsFadeHasRun) {
  auto& group = canvas.AddComponent<CanvasGroup>();
  NoThanksButton* made = nullptr;
  Game().Assemble([&] {
    made = &canvas.AddComponent<NoThanksButton>();
    made->parentCanvasGroup = &group;
  });
  NoThanksButton& widget = *made;
  // Waking alone hides the group and blocks its input; nothing fades until PlayFadeIn is called.
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(widget.IsFadeInAnimationActive());

  widget.PlayFadeIn();
  // The fade is a second of delay and then a second of rising alpha: still 0 at 0.99 s, half at
  // 1.5 s and full at 2.01 s. Input is let through at the end and not during the fade.
  Wait(0.99);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(group.interactable);
  Wait(0.51);
  EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
  EXPECT_FALSE(group.interactable);
  Wait(0.51);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.interactable);
  EXPECT_FALSE(widget.IsFadeInAnimationActive());
}

TEST_F(ButtonsTest, UpgradeSwapsBothIconsWithItsFlag) {
  UpgradeButton& widget = MakeUpgrade();
  EXPECT_TRUE(widget.IsEnabled());
  widget.SetTitleText("Speed");
  widget.SetCurrency(-1250);
  EXPECT_EQ(widget.titleText->GetText(), "Speed");
  // A negative amount is shown as it is, without a separator for thousands.
  EXPECT_EQ(widget.currencyText->GetText(), "-1250");

  widget.SetEnabled(false);
  EXPECT_FALSE(widget.IsEnabled());
  EXPECT_FALSE(widget.button->Interactable());
  EXPECT_EQ(widget.upgradeIconImage->GetSprite(), &greyed);
  EXPECT_EQ(widget.currencyIconImage->GetSprite(), &greyCoin);
  widget.SetEnabled(true);
  EXPECT_TRUE(widget.button->Interactable());
  EXPECT_EQ(widget.upgradeIconImage->GetSprite(), &checked);
  EXPECT_EQ(widget.currencyIconImage->GetSprite(), &coin);
}

// A screen that is being assembled sets its buttons up before they wake.
TEST_F(ButtonsTest, UpgradeSetUpBeforeItWakesKeepsItsOwnIcons) {
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    // SetEnabled(false) greys the icons before the widget has woken. If it took down its own icons
    // only on waking, it would keep the grey ones, and the enabling below would show those.
    UpgradeButton& widget = MakeUpgrade([enabled](UpgradeButton& made) { made.SetEnabled(enabled); });
    EXPECT_EQ(widget.IsEnabled(), enabled);
    EXPECT_EQ(widget.button->Interactable(), enabled);
    EXPECT_EQ(widget.upgradeIconImage->GetSprite(), enabled ? &checked : &greyed);
    EXPECT_EQ(widget.currencyIconImage->GetSprite(), enabled ? &coin : &greyCoin);
    widget.SetEnabled(true);
    EXPECT_EQ(widget.upgradeIconImage->GetSprite(), &checked);
    EXPECT_EQ(widget.currencyIconImage->GetSprite(), &coin);
  }
}

}  // namespace
}  // namespace vantorel::widgets
