// Where coins are spent: the skin store and the booster shop.
#include "game/ui/layouts/menu_layouts.h"
#include "game/ui/popups/boosters_popup.h"
#include "game/ui/popups/skins_popup.h"

namespace voravelle {

using namespace engine;
using namespace look;
using ui::At;
using ui::Fill;
using ui::Sized;

namespace {

// In place of a button, where there is nothing to press.
Text& MakeNotice(Parent parent, std::string name, const Place& place, std::string_view icon,
                 std::string_view text) {
  // The icon is sized from the height in place, so that has to be a fixed height and not a margin.
  // At 72 high the icon becomes 57.6 square and moves 43.2 along.
  const Pill pill = MakePill(parent, std::move(name), place, icon);
  pill.icon.GetRect().SetSize(Vector2{0.8f, 0.8f} * place.sizeDelta.y);
  pill.icon.GetRect().SetAnchoredPosition({place.sizeDelta.y * 0.6f, 0});
  pill.label.SetStyle(Lettering(36));
  pill.label.SetText(text);
  return pill.label;
}

// The result is a function and not a card: a card is built each time it is called with a list.
// That may be long after this call has returned, so it keeps its own copy of cardArt.
Template<SkinStoreItem> ItemTemplate(std::string cardArt) {
  return [cardArt](SceneObject& list) -> SkinStoreItem& {
    const Image& card = ui::MakeImage(list, "SkinStoreItem", Sized({272, 510}), Art(cardArt));
    auto& item = card.Object().AddComponent<SkinStoreItem>();
    ui::MakeImage(card, "Glow", At(align::Center, {0, 60}, {260, 380}), Art("glow"),
                  Color::White().WithAlpha(0.7f));
    item.snakeThumbnailWidget = &BuildSnakeThumbnail(card, {0, 56}, 0.9f);

    // The three buttons share this slot and lie on top of each other, so no more than one should
    // be active at a time.
    const Place slot = At(align::Bottom, {0, 26}, {236, 92});
    // The GameButton is a temporary, but its button refers to the component in the scene, so the
    // address outlives it.
    item.rewardedButton =
        &MakeButton(card, "SkinStoreItem/rewardedButton", slot, Hue::Pink, "icon_video", "FREE").button;
    const GameButton buy = MakeButton(card, "SkinStoreItem/buyButton", slot, Hue::Yellow, "icon_coin", "");
    item.buyButton = &buy.button;
    item.coinPriceText = &buy.Label("SkinStoreItem/coinPriceText");
    item.useButton =
        &MakeButton(card, "SkinStoreItem/useButton", slot, Hue::Green, "icon_play", "USE").button;

    // Shorter than the slot by 20 and raised by 10, which keeps its middle level with the buttons:
    // 36 + 36 and 26 + 46 both give 72.
    const Place notice = At(align::Bottom, {0, 36}, {236, 72});
    // An empty holder, so that the pill, its icon and its text are switched as one object.
    item.lockedInfo = &ui::MakeRect(card, "SkinStoreItem/lockedInfo");
    item.levelProgressPriceText =
        &MakeNotice(*item.lockedInfo, "SkinStoreItem/levelProgressPriceText", notice, "icon_lock", "");
    item.selectedInfo =
        &ui::MakeImage(card, "SkinStoreItem/selectedInfo", Fill(-6), Art("frame_selected")).Object();
    // A child of the frame, so both come and go together. The frame reaches 6 below the card, so
    // 42 from its edge is 36 from the card's, level with the locked notice.
    MakeNotice(*item.selectedInfo, "Label", At(align::Bottom, {0, 42}, {236, 72}), "icon_check_green",
               "IN USE");
    return item;
  };
}

Toggle& MakeTab(SceneObject& window, std::string name, float x, std::string_view icon,
                std::string_view label) {
  auto& tab =
      ui::MakeButton<Toggle>(window, std::move(name), At(align::Top, {x, -92}, {400, 92}), Art("tab_off"));
  tab.looks.highlighted = {};
  tab.looks.pressed.scale = 1;
  // Lies over the unlit art. It is made before the icon and the label so that it does not cover
  // them.
  tab.checkmark = &ui::MakeImage(tab, "On", Fill(), Art("tab_on")).Object();
  MakeIcon(tab, "Icon", align::Left, {28, -2}, 64, icon);
  ui::MakeText(tab, "Label", Fill(100, 0, 28, 6), label, Lettering(42));
  // The first tab adds the group to the window and the second one finds it there, which is what
  // makes them exclude each other.
  window.GetOrAddComponent<ToggleGroup>().Add(tab);
  return tab;
}

// What the popup needs from a finished shelf. The members lead to components in the scene, so
// pointers taken through them stay good after the Shelf itself is gone.
struct Shelf {
  BoosterButtonWidget& counter;
  GameButton buy;
};

Shelf MakeShelf(SceneObject& window, float x, const std::string& counterName, const std::string& buyName,
                Hue hue, std::string_view icon, std::string_view title, std::string_view description) {
  const Image& shelf =
      ui::MakeImage(window, "Shelf", At(align::Top, {x, -108}, {460, 590}), Art("panel_inset"));
  ui::MakeText(shelf, "Title", ui::TopStrip(70, 22, 20), title, Lettering(50, Gold));
  MakeSunburst(shelf, align::Top, {0, -50}, 320).SetAlpha(0.5f);
  BoosterButtonWidget& counter =
      MakeBoosterButton(shelf, counterName, At(align::Top, {0, -110}, {200, 200}), hue, icon, true);
  ui::MakeText(shelf, "Description", ui::TopStrip(96, 340, 30), description, Caption(33));
  // Shows when the button above it has gone.
  MakeNotice(shelf, "Full", At(align::Bottom, {0, 50}, {230, 72}), "icon_check_green", "FULL");
  // Made after the notice so as to cover it: the button spans 26 to 142 from the bottom and is 300
  // wide, the notice 50 to 122 and 230 wide.
  return {counter,
          MakeButton(shelf, buyName, At(align::Bottom, {0, 26}, {300, 116}), Hue::Yellow, "icon_coin", "")};
}

}  // namespace

// The parts hang on a node of no size, so offset and scale move and size the whole snake at once.
// They get places and sizes here but no sprites; those have to be set through the widget's image
// pointers.
SnakeThumbnailWidget& BuildSnakeThumbnail(Parent parent, Vector2 offset, float scale) {
  constexpr int Segments = 4;
  constexpr float Spacing = 46;
  constexpr float HeadY = 108;
  auto& snake = ui::Make<SnakeThumbnailWidget>(parent, "SnakeThumbnail", At(align::Center, offset, {}));
  snake.GetTransform().SetLocalScale(scale);
  const auto addPart = [&snake](std::string name, Vector2 position, Vector2 size,
                                Vector2 pivot = align::Center) {
    return &ui::MakeIcon(snake, std::move(name), {.pivot = pivot, .position = position, .sizeDelta = size},
                         nullptr);
  };
  // A slight wave, so that it looks alive.
  const auto spine = [](float index) {
    // Index 0 is just below the head's centre, at (0, 100). Each step goes down 46 while the sine
    // swings x by up to 13 either way, so index 1 is near (11.9, 54).
    return Vector2{13 * std::sin(index * 1.15f), HeadY - 8 - index * Spacing};
  };

  // The last body part is at index 4, so 4.8 tucks the tail in closer than a full step. The pivot
  // lies high in the image, so most of it hangs below that point.
  snake.tailImage = addPart("Tail", spine(Segments + 0.8f), {80, 96}, {0.5f, 0.68f});
  snake.bodyImages.resize(Segments);
  // Runs backwards so that parts nearer the head are made later and overlap those behind them,
  // while bodyImages[0] is still the one next to the head. Sizes go from 100 there down to 88 at
  // the end.
  for (int i = Segments - 1; i >= 0; --i) {
    const auto index = static_cast<float>(i);
    snake.bodyImages[i] = addPart("Body", spine(index + 1), Vector2{100, 100} - 4 * index);
  }
  for (const float side : {1.0f, -1.0f}) {
    Image* claw = addPart("Claw", {27 * side, HeadY + 30}, {50, 70}, {0.3f, 0.14f});
    // Mirrors the claw for side -1. Scaling works around the pivot, so the hinge stays at 27 or
    // -27.
    claw->GetTransform().SetLocalScale({side, 1});
    snake.clawImages.push_back(claw);
  }
  snake.headImage = addPart("Head", {0, HeadY}, {120, 120});
  return snake;
}

SkinsPopup& BuildSkinsPopup(SceneObject& canvas) {
  auto& popup = MakePanel<SkinsPopup>(canvas, "SkinsPopup");
  SceneObject& window = MakePopupFrame(popup, {1680, 810}, Hue::Yellow, "SKINS");
  popup.closeButton = &MakeCloseButton(window, "SkinsPopup/closeButton");

  // The tabs end 92 + 92 = 184 below the window's top and the well begins at 182, so they seem to
  // stand on its edge.
  const Image& well = ui::MakeImage(window, "Well", Fill(36, 58, 36, 182), Art("panel_inset"));
  popup.standardSkinsToggle =
      &MakeTab(window, "SkinsPopup/standardSkinsToggle", -210, "icon_skins", "STANDARD");
  popup.veteranSkinsToggle = &MakeTab(window, "SkinsPopup/veteranSkinsToggle", 210, "icon_crown", "VETERAN");
  // Both lists fill the same well, so they would cover each other if shown together.
  const auto makeList = [&well](std::string name) {
    return &ui::MakeScrollList(well, std::move(name), Fill(6), Axis::Horizontal, 20, {22, 0});
  };
  popup.standardSkinsScrollRect = makeList("SkinsPopup/standardSkinsScrollRect");
  popup.veteranSkinsScrollRect = makeList("SkinsPopup/veteranSkinsScrollRect");
  popup.standardItemTemplate = ItemTemplate("card_blue");
  popup.veteranItemTemplate = ItemTemplate("card_gold");
  return popup;
}

BoostersPopup& BuildBoostersPopup(SceneObject& canvas) {
  auto& popup = MakePanel<BoostersPopup>(canvas, "BoostersPopup");
  SceneObject& window = MakePopupFrame(popup, {1030, 762}, Hue::Blue, "BOOSTERS");
  popup.closeButton = &MakeCloseButton(window, "BoostersPopup/closeButton");

  const Shelf ghost =
      MakeShelf(window, -243, "BoostersPopup/ghostButtonWidget", "BoostersPopup/buyGhostBoosterButton",
                Hue::Blue, "icon_ghost", "GHOST", "For a while, nobody can bite you.");
  popup.ghostButtonWidget = &ghost.counter;
  popup.buyGhostBoosterButton = &ghost.buy.button;
  popup.buyGhostPriceText = &ghost.buy.Label("BoostersPopup/buyGhostPriceText");

  const Shelf grow = MakeShelf(window, 243, "BoostersPopup/doubleGrowButtonWidget",
                               "BoostersPopup/buyDoubleGrowBoosterButton", Hue::Purple, "icon_double_grow",
                               "DOUBLE GROW", "For a while, all you eat counts twice.");
  popup.doubleGrowButtonWidget = &grow.counter;
  popup.buyDoubleGrowBoosterButton = &grow.buy.button;
  popup.buyDoubleGrowPriceText = &grow.buy.Label("BoostersPopup/buyDoubleGrowPriceText");
  return popup;
}

}  // namespace voravelle
