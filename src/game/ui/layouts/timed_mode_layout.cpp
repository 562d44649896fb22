/*
 * Puts together the timed mode's four popups and stores in each one pointers to the parts it has
 * to change later. The lobby and the revive popup share one row of offer cards, built from toggles
 * in the first, where a choice can be taken back, and from buttons in the second. Texts that
 * depend on the match are made empty. The leaderboard gets no rows here, just the function that
 * builds one, and each row then colours itself whenever its data is set.
 */
#include "game/ui/layouts/timed_mode_layout.h"

#include <array>

#include <fmt/core.h>

#include "engine/tween/tween.h"
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/widgets/toggle_extension_widget.h"

namespace voravelle {

using namespace engine;
using look::Art;
using look::Caption;
using look::Hue;
using look::Lettering;
using ui::At;
using ui::Fill;
using ui::Parent;
using ui::TopStrip;

namespace {

constexpr int OfferCount = 3;
// Three cards and two gaps of 32 take 904. The narrower of the two windows, the revive popup's,
// leaves 1010 - 2 * 40 = 930, so a wider card or a fourth one would not fit.
constexpr Vector2 OfferSize{280, 330};

// A row of cards, each of which is one ControlType.
template <class ControlType>
void BuildOffers(SizeOfferPopup& popup, Parent window, float top) {
  const LayoutGroup& row =
      ui::MakeLayout(window, "Offers", TopStrip(OfferSize.y, top, 40), Axis::Horizontal, 32);
  for (int i = 0; i < OfferCount; ++i) {
    // Starts with the popup's own object name, so that the cards of the two popups are told apart.
    const std::string name = fmt::format("{}/offerItems[{}]", popup.Object().Name(), i);
    auto& card = ui::MakeButton<ControlType>(row, name, ui::Sized(OfferSize), Art("card_blue"));
    card.looks.disabled.tint = Color::Rgb(0xA9A3CF);
    look::MakeIcon(card, "Glow", align::Top, {0, 0}, 240, "glow");
    // Each picture is 16 larger than the one before and starts 8 higher, so the middles stay in
    // line, 100 below the card's top: 30 + 70, 22 + 78 and 14 + 86.
    look::MakeIcon(card, "Snake", align::Top, {0, -30 + 8.0f * static_cast<float>(i)},
                   140 + 16.0f * static_cast<float>(i), "icon_bigger");

    // Use this reference within this round only, since the next emplace_back may move the items.
    // Items are appended, so a second call for the same popup would add to the first row.
    SizeOfferPopup::OfferItem& item = popup.offerItems.emplace_back();
    item.control = &card;
    item.offerAmountText =
        &ui::MakeText(card, name + ".offerAmountText", TopStrip(96, 128, 24), "", Lettering(84));
    const Image& price =
        ui::MakeImage(card, "Price", At(align::Bottom, {0, 30}, {220, 70}), Art("pill_dark"));
    // The two coins lie in exactly the same place, one for each state of the offer, so just one of
    // them should be visible.
    item.coinImage = &look::MakeIcon(price, name + ".coinImage", align::Left, {6, 0}, 62, "icon_coin");
    item.coingImageDisabled =
        &look::MakeIcon(price, name + ".coingImageDisabled", align::Left, {6, 0}, 62, "icon_coin_grey");
    item.offerPriceText =
        &ui::MakeText(price, name + ".offerPriceText", Fill(68, 0, 18, 0), "", Lettering(46, look::Gold));
  }
}

// At most one is on. Unlike in a ToggleGroup, a second tap turns that one off again.
void LinkOfferToggles(TimedModeLobbyPopup& lobby) {
  // Takes the toggles that exist at this moment, so the offers have to be built first. A toggle
  // added anywhere else in the lobby before this call would be linked as well.
  const std::vector<Toggle*> toggles = lobby.Object().GetComponentsInChildren<Toggle>();
  for (Toggle* toggle : toggles) {
    // The listener outlives this function and so holds its own copy of the list. If card 1 is on
    // and card 2 is tapped, card 2's listener turns card 1 off. A change to off does nothing
    // further, so the listeners cannot set each other off in a circle.
    toggle->OnValueChanged.Add([toggles, toggle](bool isOn) {
      for (Toggle* other : toggles) {
        if (isOn && other != toggle) other->SetIsOn(false);
      }
    });
    toggle->Object().AddComponent<ToggleExtensionWidget>().checkMarks = {
        &ui::MakeImage(*toggle, "Frame", Fill(-6), Art("frame_selected")).Object(),
        &look::MakeIcon(*toggle, "Check", align::TopRight, {22, 22}, 92, "icon_check_green").Object()};
  }
}

struct Figure {
  Image& icon;
  Text& value;
};

// The icon ends at 18 + 92 = 110 and both texts start at 112. The caption takes the upper part of
// the well and the value the lower.
Figure BuildLobbyFigure(Parent row, std::string_view field, std::string_view icon, std::string_view caption) {
  const Image& well = ui::MakeImage(row, "Figure", ui::Sized({330, 136}), Art("panel_inset"));
  ui::MakeText(well, "Caption", Fill(112, 82, 14, 14), caption, Caption(28));
  return {look::MakeIcon(well, "Icon", align::Left, {18, 0}, 92, icon),
          ui::MakeText(well, fmt::format("TimedModeLobbyPopup/{}", field), Fill(112, 12, 14, 50), "",
                       Lettering(58))};
}

LeaderboardItem& BuildLeaderboardItem(SceneObject& list) {
  // Counted before the row is added, so the first one is number 0. Numbers may repeat if rows are
  // removed and others built.
  const std::string name = fmt::format("LeaderboardItem[{}]", list.Children().size());
  Image& back = ui::MakeImage(list, name, ui::Sized({800, 84}), Art("rounded_white"));
  auto& item = back.Object().AddComponent<LeaderboardItem>();
  Image& disc = ui::MakeIcon(back, "Rank", At(align::Left, {14, 0}, {66, 66}), nullptr);
  item.rankText = &ui::MakeText(disc, name + "/rankText", Fill(6), "", Lettering(36));

  TextStyle names = Lettering(40, {}, align::Left);
  names.minScale = 0.8f;
  // Both names have the same place and style, so a row should fill or show just one of them.
  item.playerNameAIText = &ui::MakeText(back, name + "/playerNameAIText", Fill(100, 0, 220, 0), "", names);
  item.playerNameText = &ui::MakeText(back, name + "/playerNameText", Fill(100, 0, 220, 0), "", names);
  // Measured from the right, the star ends at 16 + 52 = 68, the score runs from 78 to 210, and the
  // names stop at 220.
  item.scoreText = &ui::MakeText(back, name + "/scoreText", At(align::Right, {-78, 0}, {132, 70}), "",
                                 Lettering(42, look::Gold, align::Right));
  look::MakeIcon(back, "Star", align::Right, {-16, 1}, 52, "icon_star");

  // back and disc are themselves references to parts of this row, so they may be captured by
  // reference and used after the function has returned. The colour is set in both cases, so a row
  // given new data does not keep the old one.
  item.OnDataSet.Add([&back, &disc](int rank, bool isMainPlayer) {
    disc.SetSprite(RankArt(rank));
    back.SetColor(Color::Rgb(isMainPlayer ? 0x45C431 : 0x6347DE));
  });
  return item;
}

}  // namespace

const Sprite* RankArt(int rank) {
  constexpr std::array Names{"rank_gold", "rank_silver", "rank_bronze", "rank_plain"};
  // Rank 2 gives index 1, silver, and rank 7 is held to 4, plain. Zero and below count as 1 and
  // give gold. The explicit int is needed because size() is unsigned.
  return Art(Names[std::clamp<int>(rank, 1, Names.size()) - 1]);
}

TimedModeLobbyPopup& BuildTimedModeLobbyPopup(Parent parent) {
  auto& lobby = look::MakePanel<TimedModeLobbyPopup>(parent, "TimedModeLobbyPopup");
  SceneObject& window = look::MakePopupFrame(lobby, {1130, 860}, Hue::Blue, "FINDING PLAYERS");
  lobby.closeButton = &look::MakeCloseButton(window, "TimedModeLobbyPopup/closeButton");
  lobby.infoText =
      &ui::MakeText(window, "TimedModeLobbyPopup/infoText", TopStrip(104, 96, 40), "", Caption(40));

  const LayoutGroup& figures =
      ui::MakeLayout(window, "Figures", TopStrip(136, 216, 40), Axis::Horizontal, 20);
  lobby.readyPlayerCountText =
      &BuildLobbyFigure(figures, "readyPlayerCountText", "icon_players", "Ready").value;
  // Kept whole, unlike the other two, because its icon is animated too.
  const Figure waited = BuildLobbyFigure(figures, "currentTimePassedText", "icon_hourglass", "Waiting");
  lobby.currentTimePassedText = &waited.value;
  // A pause of 0.6 and a turn of 0.9, over and over. A full turn ends as it began, so the loop
  // restarts without a jump.
  Tween::Sequence()
      .AppendInterval(0.6f)
      .Append(Tween::Rotate(waited.icon.GetTransform(), -360, 0.9f).SetEase(Ease::InOutSine))
      .SetLoops(Tween::Forever)
      .Play(lobby);
  lobby.estimatedTimeText = &BuildLobbyFigure(figures, "estimatedTimeText", "icon_clock", "Estimated").value;

  ui::MakeText(window, "OffersTitle", TopStrip(64, 376, 40), "START BIGGER!", Lettering(48, look::Gold));
  BuildOffers<Toggle>(lobby, window, 456);
  LinkOfferToggles(lobby);
  return lobby;
}

RevivePopup& BuildRevivePopup(Parent parent) {
  auto& popup = look::MakePanel<RevivePopup>(parent, "RevivePopup");
  SceneObject& window = look::MakePopupFrame(popup, {1010, 740}, Hue::Red, "REVIVE");
  ui::MakeText(window, "Description", TopStrip(70, 100, 40), "Come back bigger!", Lettering(52));
  BuildOffers<Button>(popup, window, 196);
  popup.noThanksButton =
      &look::MakeButton(window, "RevivePopup/noThanksButton", At(align::Bottom, {0, 68}, {460, 112}),
                        Hue::Grey, "icon_close", "NO THANKS")
           .button;
  return popup;
}

ExtraTimePopup& BuildExtraTimePopup(Parent parent) {
  auto& popup = look::MakePanel<ExtraTimePopup>(parent, "ExtraTimePopup");
  SceneObject& window = look::MakePopupFrame(popup, {980, 760}, Hue::Yellow, "EXTRA TIME");
  look::MakeSunburst(window, align::Top, {0, -40}, 440);
  look::MakeIcon(window, "Clock", align::Top, {0, -130}, 250, "icon_clock");
  popup.infoExtraTimeText = &ui::MakeText(window, "ExtraTimePopup/infoExtraTimeText", TopStrip(110, 380, 40),
                                          "", Lettering(92, look::Gold));
  popup.descriptionText =
      &ui::MakeText(window, "ExtraTimePopup/descriptionText", TopStrip(56, 490, 40), "", Caption(40));
  popup.noThanksButton =
      &look::MakeButton(window, "ExtraTimePopup/noThanksButton", At(align::Bottom, {-222, 68}, {420, 116}),
                        Hue::Grey, "icon_close", "NO THANKS")
           .button;
  popup.extraTimeRewardedButton =
      &look::MakeButton(window, "ExtraTimePopup/extraTimeRewardedButton",
                        At(align::Bottom, {222, 68}, {420, 116}), Hue::Pink, "icon_video", "GET IT")
           .button;
  return popup;
}

LeaderboardWithXpPopup& BuildLeaderboardWithXpPopup(Parent parent) {
  const auto named = [](std::string_view field) { return fmt::format("LeaderboardWithXpPopup/{}", field); };
  auto& popup = look::MakePanel<LeaderboardWithXpPopup>(parent, "LeaderboardWithXpPopup");
  SceneObject& window = look::MakePopupFrame(popup, {1400, 860}, Hue::Yellow, "LEADERBOARD");

  const Image& well = ui::MakeImage(window, "Well", Fill(44, 68, 516, 110), Art("panel_inset"));
  popup.leaderboardItemScrollRect =
      &ui::MakeScrollList(well, named("leaderboardItemScrollRect"), Fill(8), Axis::Vertical, 10, {0, 12});
  // The rows belong in the layout group on the scroll list's content, so the list has to be made
  // first.
  popup.leaderBoardItemContainer =
      popup.leaderboardItemScrollRect->content->Object().GetComponent<LayoutGroup>();
  popup.itemTemplate = BuildLeaderboardItem;

  // The column begins 916 from the left, 32 after the well's end at 1400 - 516 = 884, and is 1400
  // - 916 - 44 = 440 wide.
  SceneObject& side = ui::MakeRect(window, "Reward", Fill(916, 68, 44, 110));
  look::MakeSunburst(side, align::Top, {0, 50}, 380);
  look::MakeIcon(side, "Trophy", align::Top, {0, -20}, 230, "icon_trophy");
  popup.infoEarnedXpDescriptionText =
      &ui::MakeText(side, named("infoEarnedXpDescriptionText"), TopStrip(50, 262), "You earned", Caption(38));
  popup.infoEarnedXpText =
      &ui::MakeText(side, named("infoEarnedXpText"), TopStrip(100, 306), "", Lettering(88, look::Gold));

  // One above the other, where the offer alone has them side by side.
  AddXpOffer(popup, side);
  popup.doubleRewardedButton->GetRect().SetAnchoredPosition({0, 205});
  popup.noThanksButton->GetRect().SetAnchoredPosition({0, 63});
  // Sits between the heights of the two buttons above, so it is meant to stand in their place and
  // not beside them.
  popup.continueButton =
      &look::MakeButton(side, named("continueButton"), At(align::Bottom, {0, 130}, {396, 132}), Hue::Green,
                        "icon_next", "CONTINUE")
           .button;
  return popup;
}

}  // namespace voravelle
