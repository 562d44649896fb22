/*
 * Lays out the score table each time the popup is shown. The base class fills in the experience
 * texts first; then the buttons are chosen, the rows are matched to the scores of the last match,
 * and the list is laid out and scrolled. Rows are kept between showings, so only the difference in
 * number is created or destroyed.
 */
#include "game/ui/popups/leaderboard_with_xp_popup.h"

#include "game/match/gameplay_controller.h"

namespace voravelle {

using namespace engine;

void LeaderboardWithXpPopup::Awake() {
  XpOfferPopup::Awake();
  continueButton->OnClick.Add(this, &LeaderboardWithXpPopup::HidePanel);
}

void LeaderboardWithXpPopup::OnShowPanel() {
  XpOfferPopup::OnShowPanel();
  const bool hasXp = EarnedXp() > 0;
  for (const Component* part : std::initializer_list<Component*>{
           infoEarnedXpDescriptionText, infoEarnedXpText, doubleRewardedButton, noThanksButton}) {
    part->Object().SetActive(hasXp);
  }
  continueButton->Object().SetActive(!hasXp);

  const std::vector<SnakeScore>& scores = GetGameplayController().LatestGameplayData()->AllSnakeScoreStats;
  SetRowCount(scores.size());
  const LeaderboardItem* playerRow = nullptr;
  for (int i = 0; i < std::ssize(scores); ++i) {
    _rows[i]->SetData(i + 1, scores[i].PlayerName, scores[i].Score, scores[i].IsMainPlayer);
    if (scores[i].IsMainPlayer) playerRow = _rows[i];
  }
  // ScrollTo reads the content's size and the row's position, which may be out of date until this
  // rebuild.
  leaderBoardItemContainer->Rebuild();
  if (playerRow) ScrollTo(*playerRow);
}

void LeaderboardWithXpPopup::SetRowCount(size_t count) {
  while (_rows.size() < count) _rows.push_back(&itemTemplate.Instantiate(leaderBoardItemContainer->Object()));
  for (; _rows.size() > count; _rows.pop_back()) {
    // Until it is gone, at the end of the frame, it would still take up room.
    _rows.back()->Object().SetActive(false);
    _rows.back()->Object().Destroy();
  }
}

void LeaderboardWithXpPopup::ScrollTo(const LeaderboardItem& row) {
  const RectTransform& content = leaderBoardItemContainer->GetRect();
  const float viewHeight = leaderboardItemScrollRect->GetRect().Size().y;
  // Rows lie at negative y. With a view of 400, a row at -700 gives 500; a row at -100 gives -100,
  // which the clamp turns into 0.
  const float centred = -viewHeight / 2 - row.GetRect().AnchoredPosition().y;
  const float furthest = std::max(content.Size().y - viewHeight, 0.0f);
  leaderboardItemScrollRect->SetContentPosition(
      {content.AnchoredPosition().x, Clamp(centred, 0.0f, furthest)});
}

}  // namespace voravelle
