/*
 * Builds the menu's object tree and hands its widgets to MenuPanel through pointer fields.
 * BuildMenu makes the panel first, then lets the helpers fill it, column by column, and then adds
 * the popups and the coin display to the canvas beside it. The order matters twice: the experience
 * feedback aims at the bar that AddXpBar stored in the menu, and later siblings are drawn over
 * earlier ones. Positions are fixed numbers that depend on one another, so moving one element
 * often means moving its neighbours. Texts that start out empty are placeholders for values.
 */
#include "engine/core/strings.h"
#include "engine/ui/text_layout.h"
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/layouts/timed_mode_layout.h"
#include "game/ui/panels/menu_panel.h"
#include "game/ui/widgets/currency_hud_widget.h"
#include "game/ui/widgets/snake_thumbnail_widget.h"
#include "game/ui/widgets/statistics_widget.h"
#include "game/ui/widgets/xp_earn_feedback_widget.h"
#include "game/ui/widgets/xp_progress_widget.h"

namespace voravelle {

using namespace engine;
using namespace look;
using ui::At;
using ui::Fill;
using ui::Sized;

namespace {

void AddXpBar(MenuPanel& menu) {
  auto& bar = ui::Make<XpProgressWidget>(menu, "MenuPanel/xpProgressWidget",
                                         At(align::TopLeft, {110, -48}, {420, 58}));
  bar.fillImage = &MakeBar(bar, "XpProgressWidget/fillImage", Fill(), Hue::Yellow);
  // Across the bar's 420 this text ends at 212, the slash takes 212 to 240, and the total starts
  // at 240, so the three must be moved together. The inset of 50 clears the rosette, which reaches
  // 40 into the bar.
  bar.currentXpText = &ui::MakeText(bar, "XpProgressWidget/currentXpText", Fill(50, 0, 208, 0), "",
                                    Lettering(34, {}, align::Right));
  ui::MakeText(bar, "Slash", At(align::Center, {16, 0}, {28, 58}), "/", Lettering(34));
  bar.totalXpText = &ui::MakeText(bar, "XpProgressWidget/totalXpText", Fill(240, 0, 20, 0), "",
                                  Lettering(34, {}, align::Left));
  const Image& rosette = MakeIcon(bar, "Rosette", align::Left, {-84, 0}, 124, "icon_level");
  bar.levelText = &ui::MakeText(rosette, "XpProgressWidget/levelText", Fill(24), "", Lettering(52));
  menu.xpProgressWidget = &bar;
}

void AddXpFeedback(MenuPanel& menu) {
  auto& feedback = ui::Make<XpEarnFeedbackWidget>(menu, "MenuPanel/xpEarnFeedbackWidget", Sized({380, 100}));
  const Pill pill = MakePill(feedback, "XpEarnFeedbackWidget/earnedXpText", Sized({380, 100}), "icon_xp");
  pill.label.SetColor(Gold);
  feedback.earnedXpText = &pill.label;
  // AddXpBar must have run, since its widget is dereferenced here. The target is a child of the
  // bar and so follows it.
  feedback.targetTransform = &ui::MakeRect(*menu.xpProgressWidget, "Middle").GetTransform();
  menu.xpEarnFeedbackWidget = &feedback;
}

void AddMiddleColumn(MenuPanel& menu) {
  ui::MakeIcon(menu, "Logo", At(align::Center, {0, 275}, {980, 312}), Art("logo"));

  const Pill best =
      MakePill(menu, "MenuPanel/bestScoreText", At(align::Center, {8, 62}, {400, 72}), "icon_trophy");
  ui::MakeText(best.back, "Caption", At(align::Left, {82, 0}, {110, 72}), "BEST", Lettering(36, Gold));
  // Moves the label out from under the caption. In the pill's 400 the caption spans 82 to 192, and
  // the label now 192 to 372. The size delta is relative to the pill, so -220 leaves 180.
  best.label.GetRect().SetAnchoredPosition({82, 0});
  best.label.GetRect().SetSizeDelta({-220, 0});
  menu.bestScoreText = &best.label;

  // Wide enough for the longest name whole, in capitals, so that it neither scrolls nor shrinks.
  constexpr float NameSize = 40;
  // Kept free on both sides, though the pencil stands on one, so that the name stays centred. The
  // pencil uses 80 of it: 60 wide and 20 from the edge. The field comes to 440 + 180 + 80 = 700.
  constexpr float PencilRoom = 90;
  TextField& nickname = ui::MakeTextField(
      menu, "MenuPanel/nicknameInputField",
      At(align::Center, {0, -50}, {NameWidth * NameSize + 2 * PencilRoom + 2 * NameSize, 96}), Art("field"),
      "Nickname", {.size = NameSize, .color = Ink});
  // Measured in ems and as capitals, the way names are shown, so the limit holds whatever case is
  // typed.
  nickname.fits = [](std::string_view name) { return MeasureLine(ToUpper(name)) <= NameWidth; };
  // Clear of the pencil, and centred in the field.
  RectTransform::Of(*nickname.label->Object().Parent()).SetSizeDelta({-2 * PencilRoom, 0});
  MakeIcon(nickname, "Pencil", align::Right, {-20, 0}, 60, "icon_pencil");
  menu.nicknameInputField = &nickname;

  menu.playButton = &MakeButton(menu, "MenuPanel/playButton", At(align::Center, {0, -215}, {560, 180}),
                                Hue::Green, "icon_play", "PLAY")
                         .button;

  const LayoutGroup& offers =
      ui::MakeLayout(menu, "Offers", At(align::Center, {0, -395}, {900, 110}), Axis::Horizontal, 50);
  const GameButton bigger =
      MakeButton(offers, "MenuPanel/doubleSizeButton", Sized({380, 110}), Hue::Pink, "icon_video", "");
  // `bigger` ends with this function, but its members are references, so the pointer is to the
  // button in the scene.
  menu.doubleSizeButton = &bigger.button;
  menu.doubleSizeButtonText = &bigger.Label("MenuPanel/doubleSizeButtonText");
  MakeIcon(bigger.button, "Reward", align::TopRight, {22, 32}, 68, "icon_bigger");
  const GameButton coins =
      MakeButton(offers, "MenuPanel/freeCoinButton", Sized({380, 110}), Hue::Pink, "icon_video", "");
  menu.freeCoinButton = &coins.button;
  menu.freeCoinAmountText = &coins.Label("MenuPanel/freeCoinAmountText");
  MakeIcon(coins.button, "Reward", align::TopRight, {22, 32}, 68, "icon_coin");
}

// Each button stands under what the player has of its kind.
void AddLeftColumn(MenuPanel& menu) {
  SceneObject& column =
      ui::MakeRect(menu, "MenuPanel/leftButtonsContainer", At(align::Left, {0, -110}, {440, 600}));
  menu.leftButtonsContainer = &RectTransform::Of(column);
  // Slightly larger than the card it stands on: 6 wider on both sides and 6 below. Its top is 110
  // above the card's lower edge.
  const Place buttonPlace = At(align::Bottom, {0, -6}, {392, 116});

  const Image& skin =
      ui::MakeImage(column, "Skin", At(align::TopRight, {-10, 0}, {380, 280}), Art("panel_hud"));
  // At this scale the snake is about 115 by 328, and the turn below lays it on its side, so it
  // fits the card's width of 380. The offset puts its underside about 137 above the card's lower
  // edge, clear of the button.
  menu.snakeThumbnailWidget = &BuildSnakeThumbnail(skin, {0, 54}, 0.82f);
  menu.snakeThumbnailWidget->GetTransform().SetLocalRotation(-90);
  menu.skinsButton =
      &MakeButton(skin, "MenuPanel/skinsButton", buttonPlace, Hue::Blue, "icon_skins", "SKINS").button;

  const Image& stock =
      ui::MakeImage(column, "Boosters", At(align::BottomRight, {-10, 0}, {380, 280}), Art("panel_hud"));
  menu.ghostButtonWidget =
      &MakeBoosterButton(stock, "MenuPanel/ghostButtonWidget", At(align::Top, {-82, -22}, {126, 126}),
                         Hue::Blue, "icon_ghost", true);
  menu.doubleGrowButtonWidget =
      &MakeBoosterButton(stock, "MenuPanel/doubleGrowButtonWidget", At(align::Top, {82, -22}, {126, 126}),
                         Hue::Purple, "icon_double_grow", true);
  menu.boostersButton =
      &MakeButton(stock, "MenuPanel/boostersButton", buttonPlace, Hue::Purple, "icon_boosters", "BOOSTERS")
           .button;
}

void AddStatistics(MenuPanel& menu) {
  auto& statistics = ui::Make<StatisticsWidget>(menu, "MenuPanel/statisticsWidget",
                                                At(align::Right, {-20, -135}, {440, 570}));
  const Image& panel = ui::MakeImage(statistics, "Panel", Fill(22, 0, 22, 0), Art("panel"));
  MakeRibbon(panel, "StatisticsWidget/title", 456, Hue::Red, "LAST MATCH");

  float top = -84;
  // Each call takes the next place down, so the calls must stay in display order. The rows start
  // 84, 192, 300 and 408 below the panel's top; the first just clears the ribbon, which hangs down
  // 81.
  const auto addRow = [&](const std::string& field, std::string_view icon, std::string_view caption) {
    const Image& row = ui::MakeImage(panel, "Row", At(align::Top, {0, top}, {332, 100}), Art("panel_inset"));
    top -= 108;
    MakeIcon(row, "Icon", align::Left, {16, 0}, 70, icon);
    ui::MakeText(row, "Caption", Fill(102, 56, 16, 10), caption, Caption(25, align::Left));
    return &ui::MakeText(row, "StatisticsWidget/" + field, Fill(102, 8, 16, 40), "",
                         Lettering(42, {}, align::Left));
  };
  statistics.scoreText = addRow("scoreText", "icon_star", "SCORE");
  statistics.eatenMassText = addRow("eatenMassText", "icon_egg", "MASS EATEN");
  statistics.eatenEnemyText = addRow("eatenEnemyText", "icon_kills", "SNAKES EATEN");
  statistics.survivalTimeText = addRow("survivalTimeText", "icon_clock", "SURVIVED");
  menu.statisticsWidget = &statistics;
}

// It lies above the popups, where coins are earned and spent, and so comes and goes with the menu by itself.
void AddCoinDisplay(MenuPanel& menu, SceneObject& canvas) {
  auto& layer = ui::Make<CanvasGroup>(canvas, "MenuOverlay");
  layer.Object().AddComponent<SafeAreaFitter>();
  // The layer is a child of the canvas, so hiding the menu would leave it visible without these
  // two handlers.
  menu.OnPanelShown.Add(&layer, [&layer] { layer.SetShown(true); });
  menu.OnPanelHidden.Add(&layer, [&layer] { layer.SetShown(false); });

  const Vector2 size{340, 76};
  auto& coins = ui::Make<CurrencyHudWidget>(layer, "MenuPanel/currencyHudWidget",
                                            At(align::TopRight, {-44, -36}, size));
  coins.button = &ui::MakeButton(coins, "CurrencyHudWidget/button", Fill(), nullptr, Color::Clear());
  // The balance stays readable while the button is off.
  coins.button->looks.disabled = {};
  const Pill pill = MakePill(*coins.button, "CurrencyHudWidget/currencyAmountText", Sized(size), "icon_coin");
  // Makes room for the plus: the icon ends at 76, the label spans 82 to 262, and the plus starts
  // at 266.
  pill.label.GetRect().SetAnchoredPosition({2, 0});
  pill.label.GetRect().SetSizeDelta({-160, 0});
  coins.currencyIconImage = &pill.icon;
  coins.currencyAmountText = &pill.label;
  const Image& plus =
      MakeIcon(pill.back, "CurrencyHudWidget/plusIcon", align::Right, {12, 0}, 86, "round_green");
  MakeIcon(plus, "Icon", align::Center, {0, 3}, 52, "icon_plus");
  coins.plusIcon = &plus.Object();
  // A point without size at the middle of the coin icon. The icon's position can be reused because
  // the pill, the button and this widget are equally large and share a left edge.
  coins.particleContainer =
      &ui::Make<CanvasGroup>(coins, "Particles", At(align::Left, pill.icon.GetRect().AnchoredPosition(), {}));
  menu.currencyHudWidget = &coins;
}

}  // namespace

MenuPanel& BuildMenu(SceneObject& canvas) {
  auto& menu = MakePanel<MenuPanel>(canvas, "MenuPanel");
  ui::MakeImage(menu, "Vignette", Fill(), Art("vignette"));
  AddXpBar(menu);
  AddMiddleColumn(menu);
  AddLeftColumn(menu);
  AddStatistics(menu);
  AddXpFeedback(menu);

  menu.skinsPopup = &BuildSkinsPopup(canvas);
  menu.boostersPopup = &BuildBoostersPopup(canvas);
  menu.doubleXpPopup = &BuildDoubleXpPopup(canvas);
  menu.leaderboardWithXpPopup = &BuildLeaderboardWithXpPopup(canvas);
  menu.timedModeLobbyPopup = &BuildTimedModeLobbyPopup(canvas);
  menu.newLevelPopup = &BuildNewLevelPopup(canvas);
  // The last, since the coin display can open it over any other.
  menu.freeCoinNotificationPopup = &BuildFreeCoinPopup(canvas);
  AddCoinDisplay(menu, canvas);
  return menu;
}

}  // namespace voravelle
