/*
 * Builds the match screen and the name overlay in code and hands their panels pointers to the
 * widgets they drive. BuildGameplayPanel lays a clear surface over the whole panel, puts the HUD
 * into a safe-area child above it and adds the popups last. The helpers each make one part, set
 * its fields and mostly return it for the panel to keep. Later siblings lie over earlier ones, so
 * the order of the calls is also the order of the layers.
 */
#include "game/ui/layouts/gameplay_layout.h"

#include "game/ui/layouts/look.h"
#include "game/ui/layouts/timed_mode_layout.h"
#include "game/ui/panels/desktop_controls.h"
#include "game/ui/widgets/booster_button_widget.h"
#include "game/ui/widgets/countdown_clock_extended_widget.h"
#include "game/ui/widgets/half_time_warning_widget.h"
#include "game/ui/widgets/info_message_widget.h"
#include "game/ui/widgets/scoreboard_widget.h"
#include "game/ui/widgets/virtual_joystick_widget.h"

namespace voravelle {

using namespace engine;
using look::Art;
using look::Hue;
using look::Lettering;
using ui::At;
using ui::Fill;
using ui::Parent;

namespace {

constexpr Color Alarm = Color::Rgb(0xFF5A64);

// Unseen at first, and never in the pointer's way.
template <class Widget>
Widget& MakeNotice(Parent parent, std::string name, const ui::Place& place, std::string_view art) {
  // The pivot is set to the centre whatever the caller's place says, so that a change of scale
  // spreads evenly to all sides.
  SceneObject& object =
      ui::MakeImage(parent, std::move(name), place.WithPivot(align::Center), Art(art)).Object();
  object.AddComponent<CanvasGroup>().SetShown(false);
  return object.AddComponent<Widget>();
}

CountdownClockExtendedWidget& BuildClock(Parent parent) {
  const Image& dial =
      look::MakeIcon(parent, "GameplayPanel/gameCountdownWidget", align::Top, {0, -24}, 176, "clock_dial");
  auto& clock = dial.Object().AddComponent<CountdownClockExtendedWidget>();
  // Inset by 11 on each side, which leaves a ring of 154 within the dial of 176.
  clock.fillImage =
      &ui::MakeImage(dial, "CountdownClockExtendedWidget/fillImage", Fill(11), Art("ring"), look::Gold);
  clock.fillImage->SetFillMethod(FillMethod::CounterClockwise);
  clock.timerText =
      &ui::MakeText(dial, "CountdownClockExtendedWidget/timerText", Fill(34), "", Lettering(54));
  clock.useWarning = true;
  clock.warningDuration = 10;
  clock.warningColor = Alarm;
  return clock;
}

HalfTimeWarningWidget& BuildHalfTimeWarning(Parent parent) {
  auto& banner = MakeNotice<HalfTimeWarningWidget>(parent, "GameplayPanel/halfTimeWarningWidget",
                                                   At(align::Top, {0, -222}, {620, 124}), "card_gold");
  look::MakeIcon(banner, "Icon", align::Left, {20, 5}, 92, "icon_warning");
  // The insets keep the title clear of its neighbours: 120 on the left for the icon and 110 on the
  // right for the seconds, leaving 390 of the 620.
  ui::MakeText(banner, "HalfTimeWarningWidget/title", Fill(120, 12, 110, 0), "HALF TIME IN", Lettering(52));
  const Text& seconds =
      ui::MakeText(banner, "HalfTimeWarningWidget/countdownText",
                   At(align::Right, {-20, 5}, {96, 110}).WithPivot(align::Center), "", Lettering(84));
  // The banner keeps the countdown component, not the text, so the component is added to the
  // text's own object.
  banner.countdownText = &seconds.Object().AddComponent<widgets::CountdownTextWidget>();
  banner.countdownText->useWarning = true;
  banner.countdownText->warningColor = Alarm;
  return banner;
}

InfoMessageWidget& BuildInfoMessage(Parent parent) {
  auto& message = MakeNotice<InfoMessageWidget>(parent, "GameplayPanel/infoMessageWidget",
                                                At(align::Center, {0, 190}, {560, 132}), "ribbon_red");
  // Enlarges the ribbon with its text, from 560 by 132 to 840 by 198. Sizes inside it are still
  // given in the unscaled units.
  message.GetTransform().SetLocalScale(1.5f);
  message.messageText =
      &ui::MakeText(message, "InfoMessageWidget/messageText", Fill(80, 38, 80, 10), "", Lettering(58));
  return message;
}

ScoreboardWidget& BuildScoreboard(Parent parent) {
  constexpr float RowHeight = 52;
  constexpr float Padding = 16;
  // The height is 0 for now, because it depends on `lineCount`, which belongs to the component
  // added next.
  const Image& board = ui::MakeImage(parent, "GameplayPanel/scoreboardWidget",
                                     At(align::TopRight, {-32, -32}, {460, 0}), Art("panel_hud"));
  auto& scoreboard = board.Object().AddComponent<ScoreboardWidget>();
  const float rowsHeight = RowHeight * static_cast<float>(scoreboard.lineCount);
  // Five lines, for instance, would make 5 * 52 + 2 * 16 = 292.
  board.GetRect().SetSize({460, rowsHeight + 2 * Padding});

  for (int row = 0; row < scoreboard.lineCount; ++row) {
    // Measured downwards from the board's top edge, while offsets count upwards, hence the minus
    // sign below. Row 1 starts at 16 + 52 = 68, and its badge sits 4 lower, which centres 44 units
    // in a row of 52.
    const float top = Padding + RowHeight * static_cast<float>(row);
    const Image& badge =
        ui::MakeIcon(board, "Rank", At(align::TopLeft, {18, -top - 4}, {44, 44}), RankArt(row + 1));
    ui::MakeText(badge, "Number", Fill(), std::to_string(row + 1), Lettering(26));
  }
  // All rows share a single text, so its line spacing has to match the badges. `lineHeight` is a
  // multiple of the font size: 52 / 32 = 1.625. Change the row height through RowHeight alone and
  // both stay aligned.
  TextStyle lines = Lettering(32, {}, align::TopLeft);
  lines.markup = true;
  lines.lineHeight = RowHeight / lines.size;
  // A unit more than the lines need, so that rounding never makes them shrink.
  scoreboard.infoText =
      &ui::MakeText(board, "ScoreboardWidget/infoText", Fill(76, Padding - 1, 14, Padding), "", lines);
  return scoreboard;
}

VirtualJoystickWidget& BuildJoystick(Parent parent) {
  // Larger than the stick looks, for a thumb that misses.
  const Image& area = ui::MakeSurface(parent, "GameplayPanel/moveJoystick",
                                      At(align::BottomLeft, {10, 10}, {460, 460}), nullptr, Color::Clear());
  // The component sits on the clear area, not on the visible base, so the area takes the touches.
  // At 460 against 320 it reaches 70 units past the base on each side.
  auto& joystick = area.Object().AddComponent<VirtualJoystickWidget>();
  look::MakeIcon(area, "Base", align::Center, {}, 320, "joystick_base");
  joystick.knobImage =
      &look::MakeIcon(area, "VirtualJoystickWidget/knobImage", align::Center, {}, 150, "joystick_knob");
  return joystick;
}

// The key that presses this button.
void AddKeyCap(Parent button, Vector2 anchor, Vector2 offset, float width, std::string_view key) {
  // A child of the button, so it moves along with it. It is a label only and binds no key.
  const Image& cap = ui::MakeImage(button, "KeyCap", At(anchor, offset, {width, 44}), Art("key_cap"));
  ui::MakeText(cap, "Key", Fill(4, 6, 4, 0), key, {.size = 24, .color = look::Ink});
}

void BuildButtons(GameplayPanel& panel, Parent parent) {
  panel.dashButton =
      &look::MakeRoundButton(parent, "GameplayPanel/dashButton",
                             At(align::BottomRight, {-70, 70}, {230, 230}), Hue::Yellow, "icon_dash");
  AddKeyCap(*panel.dashButton, align::Bottom, {0, -18}, 112, "SPACE");
  panel.ghostBoosterButton = &look::MakeBoosterButton(parent, "GameplayPanel/ghostBoosterButton",
                                                      At(align::BottomRight, {-344, 64}, {150, 150}),
                                                      Hue::Blue, "icon_ghost", false);
  AddKeyCap(*panel.ghostBoosterButton, align::TopLeft, {-4, 4}, 44, "1");
  panel.doubleGrowBoosterButton = &look::MakeBoosterButton(parent, "GameplayPanel/doubleGrowBoosterButton",
                                                           At(align::BottomRight, {-74, 340}, {150, 150}),
                                                           Hue::Purple, "icon_double_grow", false);
  AddKeyCap(*panel.doubleGrowBoosterButton, align::TopLeft, {-4, 4}, 44, "2");
}

}  // namespace

GameplayPanel& BuildGameplayPanel(Parent parent) {
  auto& panel = look::MakePanel<GameplayPanel>(parent, "GameplayPanel");
  // Made before the HUD so that it lies beneath it: buttons and joystick get the pointer first,
  // and the surface takes what is left. DesktopControls needs the panel to reach its widgets.
  const Image& arena = ui::MakeSurface(panel, "GameplayPanel/arena", Fill(), nullptr, Color::Clear());
  arena.Object().AddComponent<DesktopControls>().gameplayPanel = &panel;

  const auto& hud = ui::Make<SafeAreaFitter>(panel, "SafeArea");
  // Only the label of the pill is kept, since the text is the part that changes during a match.
  panel.playerLengthText = &look::MakePill(hud, "GameplayPanel/playerLengthText",
                                           At(align::TopLeft, {56, -40}, {290, 80}), "icon_length")
                                .label;
  panel.playerScoreText = &look::MakePill(hud, "GameplayPanel/playerScoreText",
                                          At(align::TopLeft, {56, -146}, {250, 68}), "icon_star")
                               .label;
  panel.playerScoreText->SetColor(look::Gold);
  panel.gameCountdownWidget = &BuildClock(hud);
  panel.scoreboardWidget = &BuildScoreboard(hud);
  panel.moveJoystick = &BuildJoystick(hud);
  BuildButtons(panel, hud);
  panel.halfTimeWarningWidget = &BuildHalfTimeWarning(hud);
  panel.infoMessageWidget = &BuildInfoMessage(hud);

  // Parented to the panel instead of the safe area, and made last, so they can cover the whole
  // screen and lie above the HUD.
  panel.extraTimePopup = &BuildExtraTimePopup(panel);
  panel.revivePopup = &BuildRevivePopup(panel);
  return panel;
}

NameOverlayPanel& BuildNameOverlayPanel(Parent parent) {
  auto& overlay = ui::Make<NameOverlayPanel>(parent, "NameOverlayPanel");
  // The overlay gets a function, not a finished label, and can call it for as many labels as it
  // needs. It captures nothing, so it may outlive this call.
  overlay.labelTemplate = [](SceneObject& labels) -> PlayerNameTextWidget& {
    TextStyle style = Lettering(28);
    // Lets a long name shrink to 85 percent, from size 28 to 23.8.
    style.minScale = 0.85f;
    // The pivot lies 15 percent up the label, 6 of its 40 units, so most of the label stands above
    // the point where it is placed.
    const Text& text = ui::MakeText(labels, "PlayerNameTextWidget/NameText",
                                    ui::Sized({300, 40}).WithPivot({0.5f, 0.15f}), "", style);
    return text.Object().AddComponent<PlayerNameTextWidget>();
  };
  return overlay;
}

}  // namespace voravelle
