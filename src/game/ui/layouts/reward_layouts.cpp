// Where experience, levels and coins are handed over.
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/popups/free_coin_notification_popup.h"
#include "game/ui/popups/new_level_popup.h"
#include "game/ui/popups/xp_offer_popup.h"

namespace voravelle {

using namespace engine;
using namespace look;
using ui::At;
using ui::Fill;
using ui::Sized;
using ui::TopStrip;

namespace {

// Of an offer's two answers.
const Place DeclinePlace = At(align::Bottom, {-212, 64}, {396, 126});
// The pair spans 820 with 28 between the buttons, and ends 190 above the window's lower edge,
// within the 200 that AddXpOffer may take.
const Place AcceptPlace = At(align::Bottom, {212, 64}, {396, 126});

// A picture on turning rays, whose middle lies `depth` below the parent's top.
Image& MakePrize(Parent parent, std::string name, float depth, float size, std::string_view art) {
  // Leaves 55 free above the rays: a depth of 236 gives rays 362 across, from 55 to 417 below the
  // parent's top. A depth of 55 or less would leave them no size.
  const float rays = 2 * depth - 110;
  MakeSunburst(parent, align::Top, {0, rays / 2 - depth}, rays);
  // The offset is to the icon's top edge, hence half the size: 250 at a depth of 236 starts 111
  // down. Made after the rays, to be drawn over them.
  return MakeIcon(parent, std::move(name), align::Top, {0, size / 2 - depth}, size, art);
}

// Moves the label up and makes it small, and returns a line for an amount below it.
Text& AddAmountLine(const GameButton& button, std::string name, Color color) {
  RectTransform& label = button.label.GetRect();
  // Copied before the label moves, so that the amount is placed from where the label was. In a
  // button 126 high the label's middle is 6 above the button's; it goes up to 30 and the amount
  // down to -12, which sets them 42 apart.
  const Vector2 middle = label.AnchoredPosition();
  const Vector2 size = label.Size();
  button.label.SetStyle(Lettering(32));
  label.SetAnchoredPosition(middle + Vector2{0, 24});
  return ui::MakeText(button.button, std::move(name),
                      At(align::Center, middle - Vector2{0, 18}, {size.x, 60}), "", Lettering(50, color));
}

// Heads point up, and read best the other way round.
void TurnToFace(const Image& head) { head.GetTransform().SetLocalRotation(180); }

void AddVeteranUnlock(NewLevelPopup& popup, SceneObject& window) {
  // Covers the window, and its picture and caption take the same places as those in newLevelPanel,
  // so the two panels would hide each other if shown together.
  SceneObject& panel = ui::MakeRect(window, "NewLevelPopup/veteranUnlockPanel");
  popup.veteranUnlockPanel = &panel;
  popup.veteranUnlockIcon = &MakePrize(panel, "NewLevelPopup/veteranUnlockIcon", 236, 250, "icon_snake");
  TurnToFace(*popup.veteranUnlockIcon);
  ui::MakeText(panel, "Caption", TopStrip(60, 366, 60), "New veteran skin!", Lettering(50, Gold));

  // Raised by 66 so that its buttons, now 130 to 256 above the window's lower edge, clear the
  // close button, which reaches up to 92. They share that height with nextVeteranUnlockPanel, at
  // 116 to 268.
  SceneObject& buttons = ui::MakeRect(panel, "NewLevelPopup/veteranWithRewardedButtons", Fill(0, 66, 0, 0));
  popup.veteranWithRewardedButtons = &buttons;
  popup.veteranLoseItButton = &MakeButton(buttons, "NewLevelPopup/veteranLoseItButton", DeclinePlace,
                                          Hue::Grey, "icon_close", "LOSE IT")
                                   .button;
  popup.veteranRewardedButton = &MakeButton(buttons, "NewLevelPopup/veteranRewardedButton", AcceptPlace,
                                            Hue::Pink, "icon_video", "GET IT")
                                     .button;
}

void AddNextUnlock(NewLevelPopup& popup, SceneObject& window) {
  const Image& panel = ui::MakeImage(window, "NewLevelPopup/nextVeteranUnlockPanel",
                                     At(align::Bottom, {0, 116}, {820, 152}), Art("panel_inset"));
  popup.nextVeteranUnlockPanel = &panel.Object();
  ui::MakeText(panel, "Caption", At(align::TopLeft, {30, -16}, {500, 46}), "Next veteran skin at level",
               Caption(33));
  const LayoutGroup& knobs =
      ui::MakeLayout(panel, "Knobs", At(align::BottomLeft, {30, 22}, {500, 60}), Axis::Horizontal);
  // The layout places the knob, so it is given a size and no position. Its own colour is the
  // inactive one; the active one goes to the popup.
  popup.unlockKnobSample = &ui::MakeIcon(knobs, "Knob", Sized({84, 60}), Art("knob"), Color::Rgb(0x6F62B5));
  popup.unlockKnobActiveColor = Color::Rgb(0x9BF04F);

  const Image& rosette = MakeIcon(panel, "Rosette", align::Right, {-166, 0}, 108, "icon_level");
  popup.nextVeteranUnlockLevelText =
      &ui::MakeText(rosette, "NewLevelPopup/nextVeteranUnlockLevelText", Fill(20), "", Lettering(44));
  // Glow and icon share a middle 86 from the right edge: 10 + 152 / 2 and 24 + 124 / 2. The glow
  // is made first, to lie behind.
  MakeIcon(panel, "Glow", align::Right, {-10, 0}, 152, "glow");
  popup.nextVeteranUnlockIcon =
      &MakeIcon(panel, "NewLevelPopup/nextVeteranUnlockIcon", align::Right, {-24, 0}, 124, "icon_snake");
  TurnToFace(*popup.nextVeteranUnlockIcon);
}

}  // namespace

void AddXpOffer(XpOfferPopup& popup, SceneObject& window) {
  // Used as the prefix of the objects' names, so that they are found under whichever popup holds
  // the offer.
  const std::string& owner = popup.Object().Name();
  const GameButton plain =
      MakeButton(window, owner + "/noThanksButton", DeclinePlace, Hue::Grey, "icon_xp", "NO THANKS");
  popup.noThanksButton = &plain.button;
  popup.earnedXptext = &AddAmountLine(plain, owner + "/earnedXptext", {});
  const GameButton twice =
      MakeButton(window, owner + "/doubleRewardedButton", AcceptPlace, Hue::Pink, "icon_video", "DOUBLE IT");
  popup.doubleRewardedButton = &twice.button;
  popup.doubleXpText = &AddAmountLine(twice, owner + "/doubleXpText", Gold);
}

DoubleXpPopup& BuildDoubleXpPopup(SceneObject& canvas) {
  auto& popup = MakePanel<DoubleXpPopup>(canvas, "DoubleXpPopup");
  SceneObject& window = MakePopupFrame(popup, {920, 760}, Hue::Blue, "WELL PLAYED!");
  MakePrize(window, "Star", 236, 240, "icon_xp");
  // The star ends 356 below the window's top, this line spans 370 to 480, the question 486 to 542,
  // and the buttons start at 570.
  popup.infoEarnedXpText = &ui::MakeText(window, "DoubleXpPopup/infoEarnedXpText", TopStrip(110, 370, 60), "",
                                         Lettering(92, Gold));
  ui::MakeText(window, "Caption", TopStrip(56, 486, 60), "Do you want to double your experience?",
               Caption(36));
  AddXpOffer(popup, window);
  return popup;
}

FreeCoinNotificationPopup& BuildFreeCoinPopup(SceneObject& canvas) {
  const std::string owner = "FreeCoinNotificationPopup";
  auto& popup = MakePanel<FreeCoinNotificationPopup>(canvas, owner);
  SceneObject& window = MakePopupFrame(popup, {920, 760}, Hue::Yellow, "FREE COINS");
  // At this size the pile reaches down to 406, past the top of the amount at 370, so the amount is
  // made after it, to be drawn in front.
  popup.coinIcon = &MakePrize(window, owner + "/coinIcon", 236, 340, "coin_pile");
  popup.infoEarnedCoinText =
      &ui::MakeText(window, owner + "/infoEarnedCoinText", TopStrip(110, 370, 60), "", Lettering(92, Gold));
  popup.descriptionText =
      &ui::MakeText(window, owner + "/descriptionText", TopStrip(56, 486, 60), "", Caption(36));
  popup.noThanksButton =
      &MakeButton(window, owner + "/noThanksButton", DeclinePlace, Hue::Grey, "icon_close", "NO THANKS")
           .button;
  popup.doubleRewardedButton =
      &MakeButton(window, owner + "/doubleRewardedButton", AcceptPlace, Hue::Pink, "icon_video", "GET MORE")
           .button;
  return popup;
}

NewLevelPopup& BuildNewLevelPopup(SceneObject& canvas) {
  auto& popup = MakePanel<NewLevelPopup>(canvas, "NewLevelPopup");
  SceneObject& window = MakePopupFrame(popup, {920, 820}, Hue::Red, "LEVEL UP!");

  popup.newLevelPanel = &ui::MakeRect(window, "NewLevelPopup/newLevelPanel");
  const Image& rosette = MakePrize(*popup.newLevelPanel, "Rosette", 236, 250, "icon_level");
  popup.newLevelText = &ui::MakeText(rosette, "NewLevelPopup/newLevelText", Fill(50), "", Lettering(110));
  ui::MakeText(*popup.newLevelPanel, "Caption", TopStrip(60, 366, 60), "You reached a new level!",
               Lettering(50, Gold));
  AddVeteranUnlock(popup, window);

  // The 10 to the right makes up for the icon, which sticks out 19.5 on the left, so that icon and
  // capsule look centred together.
  const Pill coins =
      MakePill(window, "NewLevelPopup/earnedCoinText", At(align::Top, {10, -448}, {270, 78}), "icon_coin");
  popup.earnedCoinIcon = &coins.icon;
  popup.earnedCoinText = &coins.label;
  AddNextUnlock(popup, window);
  // Hangs 30 below the window and reaches 92 above its lower edge, 24 short of the panel made by
  // AddNextUnlock.
  popup.closeButton =
      &MakeButton(window, "NewLevelPopup/closeButton", At(align::Bottom, {0, -30}, {420, 122}), Hue::Green,
                  "icon_check", "CONTINUE")
           .button;
  return popup;
}

}  // namespace voravelle
