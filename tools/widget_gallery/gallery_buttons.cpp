// The buttons and toggles: at rest, disabled, checked, with the shine sweep, held back, and for sale.
#include "engine/ui/shine_effect.h"
#include "widget_gallery/gallery_page.h"
#include "widgets/buttons/generic_button.h"
#include "widgets/buttons/generic_toggle.h"
#include "widgets/buttons/image_toggle.h"
#include "widgets/buttons/no_thanks_button.h"
#include "widgets/buttons/rewarded_button.h"
#include "widgets/buttons/upgrade_button.h"

namespace vantorel::gallery {

using namespace engine;
using namespace widgets;

namespace {

// Cards stand at x = -560, 0 and 560, so 500 wide leaves 60 between neighbours. The rows at y =
// 230 and -220 leave 150 between cards, which is where the upper row's captions go.
constexpr Vector2 CellSize{500, 300};

// T may be any button type that ui::MakeButton can create and that has stateSprites. `hue` and
// `icon` are pasted into art names, so each must match a picture under ui: "green" gives
// ui/button_green, and "icon_play" gives ui/icon_play. The returned reference lets the caller add
// effects or change the state afterwards.
template <class T>
T& MakeLabelledButton(SceneObject& parent, std::string name, Vector2 position, const char* hue,
                      const char* icon, std::string_view label) {
  T& button = ui::MakeButton<T>(parent, std::move(name), ui::At(align::Center, position, {380, 130}),
                                Art(std::string("ui/button_") + hue));
  // The disabled picture is the same grey whatever the hue, so callers need not choose one for
  // buttons that they switch off.
  button.stateSprites.disabled = Art("ui/button_grey");
  ui::MakeIcon(button, "Icon", ui::At(align::Left, {28, 6}, {76, 76}), Art(std::string("ui/") + icon));
  // The first inset of 110 is more than the icon's offset and width together, 28 + 76 = 104, so
  // the label keeps clear of the icon.
  ui::MakeText(button, "Label", ui::Fill(110, 20, 24, 10), label, Lettering(46));
  return button;
}

void AddGenericButtons(GalleryPage& page) {
  SceneObject& cell =
      AddCell(page, "GenericButton", {-560, 230}, CellSize, "GenericButton: normal, disabled");
  // The pair shares the card by height: each button is 130 high, so centres at 62 and -72 leave 4
  // units between them and keep both within the 150 above and below the middle.
  MakeLabelledButton<GenericButton>(cell, "Play", {0, 62}, "green", "icon_play", "PLAY");
  MakeLabelledButton<GenericButton>(cell, "Locked", {0, -72}, "green", "icon_lock", "LOCKED")
      .SetInteractable(false);
}

// Declared ahead because AddToggles calls it from its lambda before the definition below.
void AddTogglePairs(SceneObject& cell);

void AddToggles(GalleryPage& page) {
  SceneObject& cell = AddCell(page, "Toggles", {0, 230}, CellSize, "GenericToggle and ImageToggle");
  // Woken once set up, so that each shows its value from the start.
  page.root.GetScene().Assemble([&] { AddTogglePairs(cell); });
}

void AddTogglePairs(SceneObject& cell) {
  // One pass per value: the unchecked pair goes in the upper line at y = 62, the checked pair in
  // the lower at y = -72. The generic toggle is on the left and the image toggle on the right.
  for (const bool isOn : {false, true}) {
    const float y = isOn ? -72 : 62;
    auto& box =
        ui::MakeButton<GenericToggle>(cell, isOn ? "Checked" : "Unchecked",
                                      ui::At(align::Center, {-120, y}, {110, 110}), Art("ui/round_white"));
    // The toggle takes the icon's scene object, not its image. It is assigned before SetIsOn, so
    // that the value is applied with the checkmark already known.
    box.checkmark = &ui::MakeIcon(box, "Check", ui::Fill(18), Art("ui/icon_check_green")).Object();
    box.SetIsOn(isOn);
    auto& toggle =
        ui::MakeButton<ImageToggle>(cell, isOn ? "Switch On" : "Switch Off",
                                    ui::At(align::Center, {110, y}, {176, 96}), Art("widgets/switch_off"));
    // An ImageToggle gets no checkmark here. Its own picture is the off state, and the selected
    // sprite stands for on, so this too is set before the value.
    toggle.stateSprites.selected = Art("widgets/switch_on");
    toggle.SetIsOn(isOn);
  }
}

void AddRewardedButton(GalleryPage& page) {
  SceneObject& cell =
      AddCell(page, "RewardedButton", {560, 230}, CellSize, "RewardedButton: the shine sweep");
  // The buttons, their shine and the parked state are put together in one Assemble, so the
  // components wake with everything in place. Were SetInteractable called after it, the second
  // button would wake as a usable one first.
  page.root.GetScene().Assemble([&] {
    auto& button =
        MakeLabelledButton<RewardedButton>(cell, "Free Coins", {0, 62}, "pink", "icon_video", "FREE");
    button.Object().AddComponent<ShineEffect>();
    auto& parked =
        MakeLabelledButton<RewardedButton>(cell, "Parked", {0, -72}, "pink", "icon_video", "LATER");
    parked.Object().AddComponent<ShineEffect>();
    parked.SetInteractable(false);
  });
}

void AddNoThanksButton(GalleryPage& page) {
  SceneObject& cell =
      AddCell(page, "NoThanksButton", {-560, -220}, CellSize, "NoThanksButton: fades in after 1 s");
  // The fade works on this group, not on the button. The button is a child of the group, so its
  // picture and label fade together.
  auto& group = ui::Make<CanvasGroup>(cell, "Group", ui::Fill());
  page.root.GetScene().Assemble([&] {
    auto& widget = group.Object().AddComponent<NoThanksButton>();
    widget.parentCanvasGroup = &group;
    // This is set inside Assemble because it concerns the moment of enabling, which would already
    // have passed if the widget had woken before the flag was set.
    widget.playFadeInOnEnable = true;
  });
  // Added after the widget has woken, which works because the widget was given the group and not
  // the button.
  auto& decline =
      ui::MakeButton<GenericButton>(group, "No Thanks", ui::Sized({340, 100}), Art("ui/button_white"));
  ui::MakeText(decline, "Label", ui::Fill(10), "NO THANKS", Lettering(40));
}

void AddUpgradeButtons(GalleryPage& page) {
  // Centred at 280 and 1060 wide, this card runs from -250 to 810, exactly the span of the middle
  // and right-hand columns of the row above.
  SceneObject& cell =
      AddCell(page, "UpgradeButton", {280, -220}, {1060, 300}, "UpgradeButton: enabled, disabled");
  for (const bool enabled : {true, false}) {
    // `enabled` chooses the name and the side. At 440 wide, centres of -250 and 250 give -470 to
    // -30 and 30 to 470, which leaves 60 between the two buttons.
    Button& button = ui::MakeButton(cell, enabled ? "Upgrade" : "Too Dear",
                                    ui::At(align::Center, {enabled ? -250.0f : 250.0f, 0}, {440, 200}),
                                    Art("ui/button_blue"));
    page.root.GetScene().Assemble([&] {
      auto& widget = button.Object().AddComponent<UpgradeButton>();
      widget.button = &button;
      widget.upgradeIconImage = &ui::MakeIcon(
          button, "Upgrade Icon", ui::At(align::Left, {24, 10}, {110, 110}), Art("widgets/icon_upgrade"));
      // The title and the price start empty, because the setters called after Assemble supply
      // their words and numbers.
      widget.titleText = &ui::MakeText(button, "Title", ui::Fill(140, 90, 20, 20), "", Lettering(44));
      widget.currencyIconImage = &ui::MakeIcon(
          button, "Currency Icon", ui::At(align::Left, {150, -38}, {64, 64}), Art("ui/icon_coin"));
      widget.currencyText = &ui::MakeText(button, "Price", ui::Fill(220, 24, 20, 96), "", Lettering(44));
      widget.upgradeIconDisabledSprite = Art("widgets/icon_upgrade_grey");
      widget.currencyIconDisabledSprite = Art("ui/icon_coin_grey");
    });
    // The reference inside the lambda ended with it, so the widget is looked up again.
    // Dereferencing without a test relies on Assemble having run the lambda before it returned.
    auto& widget = *button.Object().GetComponent<UpgradeButton>();
    // The setters run once the images, texts and grey sprites are assigned, since these are what
    // the widget has to write to and swap.
    widget.SetTitleText("SPEED");
    widget.SetCurrency(enabled ? 250 : 1200);
    widget.SetEnabled(enabled);
  }
}

}  // namespace

void AddButtonsPage(GalleryPage& page) {
  // The order matters little: whichever card comes first creates the page's stage, and the later
  // ones find it. Cards are placed by fixed positions, not by their turn.
  AddGenericButtons(page);
  AddToggles(page);
  AddRewardedButton(page);
  AddNoThanksButton(page);
  AddUpgradeButtons(page);
}

}  // namespace vantorel::gallery
