/*
 * Builds one cell for each skin of both lists and keeps the cells in step with the skin manager.
 * Clicks in a cell only ask the manager to unlock or select; the cell changes when the manager's
 * events come back, and the skin's id leads from the event to its cell. The cells must therefore
 * exist before those events are handled.
 */
#include "game/ui/popups/skins_popup.h"

#include "game/match/gameplay_controller.h"
#include "game/match/match_ads.h"
#include "game/progress/analytics_helper.h"

namespace voravelle {

using namespace engine;

namespace {

void ShowState(SkinStoreItem& item, const PlayerSnakeSkin& skin) {
  if (skin.IsUnlocked()) {
    item.SetAsUnlocked(skin.IsSelected());
  } else {
    item.SetAsLocked(skin.UnlockMethod(), skin.PriceOrRequiredLevel());
  }
}

void ReportRewardedClick(int skinID) {
  if (!MatchAds::IsRewardedAvailable()) return;
  AnalyticsHelper::LogGenericEventWithParams(skinID < SkinSet::FirstVeteranId
                                                 ? "StandardSkinRewardedUnlockClicked_SkinsPopup"
                                                 : "VeteranSkinRewardedUnlockClicked_SkinsPopup",
                                             "skinID", skinID);
}

}  // namespace

void SkinsPopup::Awake() {
  closeButton->OnClick.Add(this, &SkinsPopup::HidePanel);
  for (Toggle* toggle : {standardSkinsToggle, veteranSkinsToggle}) {
    toggle->OnValueChanged.Add(this, [this](bool) { ShowChosenTab(); });
  }
}

void SkinsPopup::OnInitialize() {
  SkinManager& skins = GetGameplayController().GetSkinManager();
  CreateItems(skins.StandardSnakeSkins(), standardItemTemplate, *standardSkinsScrollRect);
  CreateItems(skins.VeteranSnakeSkins(), veteranItemTemplate, *veteranSkinsScrollRect);

  // The handlers use the cell they find directly, so a skin that the manager announces must be in
  // one of the two lists above.
  skins.OnSkinUnlocked.Add(this, [this](PlayerSnakeSkin& skin) { ShowState(*GetSkinStoreItem(skin), skin); });
  skins.OnSkinSelectionChanged.Add(this, [this](PlayerSnakeSkin& previous, PlayerSnakeSkin& selected) {
    GetSkinStoreItem(previous)->ChangeSelection(false);
    GetSkinStoreItem(selected)->ChangeSelection(true);
  });

  standardSkinsToggle->SetIsOn(true);
  // Called outright, so that the lists are right whether or not setting the toggle raised a
  // change.
  ShowChosenTab();
}

void SkinsPopup::CreateItems(SkinManager::Skins& skins, const Template<SkinStoreItem>& itemTemplate,
                             const ScrollView& list) {
  // The skins that an ad pays for gather here, behind the starting skin.
  const auto front = std::ranges::find_if(skins, [](const auto& skin) { return skin.GetSkinSet().id != 0; });
  for (PlayerSnakeSkin& skin : skins) {
    SkinStoreItem& item = itemTemplate.Instantiate(list.content->Object());
    item.SetSkinSet(skin.GetSkinSet());
    ShowState(item, skin);
    Connect(item, skin);
    if (skin.UnlockMethod() == UnlockType::Rewarded) {
      // Each ad skin goes to the same index, so later ones push earlier ones back. With ids 0 to
      // 4, of which 2 and 4 are paid by ad, the cells end up as 0, 4, 2, 1, 3, while _items keeps
      // the catalogue's order.
      item.Object().SetSiblingIndex(static_cast<int>(front - skins.begin()));
    }
    _items.push_back(&item);
  }
}

void SkinsPopup::Connect(SkinStoreItem& item, PlayerSnakeSkin& skin) {
  SkinManager& skins = GetGameplayController().GetSkinManager();
  // The handlers hold references, so the skin and the cell must stay where they are as long as the
  // events can be raised. A changed method redraws the cell but does not move it.
  skin.OnUnlockMethodChanged.Add(&item, [&item, &skin] { ShowState(item, skin); });
  item.OnRewardedButtonClicked.Add(&skins, [&skins, &skin] {
    ReportRewardedClick(skin.GetSkinSet().id);
    skins.UnlockSkinForMainPlayer(skin);
  });
  item.OnBuyButtonClicked.Add(&skins, [&skins, &skin] { skins.UnlockSkinForMainPlayer(skin); });
  item.OnUseButtonClicked.Add(&skins, [&skins, &skin] { skins.SelectSkinForMainPlayer(skin); });
}

void SkinsPopup::ShowChosenTab() {
  standardSkinsScrollRect->Object().SetActive(standardSkinsToggle->IsOn());
  veteranSkinsScrollRect->Object().SetActive(veteranSkinsToggle->IsOn());
}

void SkinsPopup::ForceOpenVeteranTab(const PlayerSnakeSkin* skin) {
  veteranSkinsToggle->SetIsOn(true);
  const SkinStoreItem* item = skin ? GetSkinStoreItem(*skin) : nullptr;
  if (!item) return;

  // The list has not been laid out if the tab has never been open.
  RectTransform& content = *veteranSkinsScrollRect->content;
  content.Object().GetComponent<LayoutGroup>()->Rebuild();
  const float viewWidth = veteranSkinsScrollRect->GetRect().Size().x;
  // The content slides left, so its x runs from this limit up to 0. With a view of 600 and a
  // content of 2000 the limit is -1400; a cell at 900 gives -600, and one at 100 gives 200,
  // clamped to 0.
  const float leftmost = std::min(viewWidth - content.Size().x, 0.0f);
  const float centred = viewWidth / 2 - item->GetRect().AnchoredPosition().x;
  veteranSkinsScrollRect->SetContentPosition({Clamp(centred, leftmost, 0.0f), content.AnchoredPosition().y});
}

SkinStoreItem* SkinsPopup::GetSkinStoreItem(const PlayerSnakeSkin& skin) const {
  // Ids must be unique across both tabs, as the first match wins.
  const auto found =
      std::ranges::find(_items, skin.GetSkinSet().id, [](auto* item) { return item->GetSkinSet().id; });
  return found == _items.end() ? nullptr : *found;
}

}  // namespace voravelle
