#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

// One row of the leaderboard.
class LeaderboardItem final : public engine::UiComponent {
 public:
  engine::Text* rankText = nullptr;
  // One of these two is active: the first for a computer snake, the second for the player.
  engine::Text* playerNameAIText = nullptr;
  engine::Text* playerNameText = nullptr;
  engine::Text* scoreText = nullptr;

  // With the rank and whether it is the player's row, for the art that goes with those.
  engine::Event<int, bool> OnDataSet;

  void SetData(int rank, std::string_view playerName, int score, bool isMainPlayer) {
    rankText->SetText(std::to_string(rank));
    scoreText->SetText(std::to_string(score));
    playerNameAIText->SetText(playerName);
    playerNameText->SetText(playerName);
    playerNameAIText->Object().SetActive(!isMainPlayer);
    playerNameText->Object().SetActive(isMainPlayer);
    OnDataSet.Raise(rank, isMainPlayer);
  }
};

}  // namespace voravelle
