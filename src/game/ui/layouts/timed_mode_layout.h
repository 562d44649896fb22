// Builds the timed mode's popups. Call these inside Scene::Assemble, with a parent that covers the screen.
#pragma once

#include "engine/ui/builders.h"
#include "game/ui/popups/extra_time_popup.h"
#include "game/ui/popups/leaderboard_with_xp_popup.h"
#include "game/ui/popups/revive_popup.h"
#include "game/ui/popups/timed_mode_lobby_popup.h"

namespace voravelle {

TimedModeLobbyPopup& BuildTimedModeLobbyPopup(engine::ui::Parent parent);
RevivePopup& BuildRevivePopup(engine::ui::Parent parent);
ExtraTimePopup& BuildExtraTimePopup(engine::ui::Parent parent);
LeaderboardWithXpPopup& BuildLeaderboardWithXpPopup(engine::ui::Parent parent);

// The disc to write a rank on: gold, silver and bronze for 1 to 3, plain from there on.
const engine::Sprite* RankArt(int rank);

}  // namespace voravelle
