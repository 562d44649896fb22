// Two hundred matches in a row, from the menu's play button through the popups back to the menu: what the
// game holds levels off instead of growing with every match.
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "game/arena/snake/snake.h"
#include "game/shell/game_manager.h"
#include "playtest/dump.h"
#include "playtest/playtest.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#ifdef __SANITIZE_ADDRESS__
// The address checker's own count; not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace voravelle {
namespace {

using engine::SceneObject;

constexpr int Matches = 200;
// The first matches warm the caches, the pools and the atlas.
constexpr int WarmMatches = 20;
// Tenths of a second, for a few points of experience in each match.
constexpr int PlaySteps = 40;
// For the menu's animations and flying coins to end before anything is counted.
constexpr std::string_view Settle = "wait 3";

// Resident memory, in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

// What the allocator has handed out and not got back, in KiB.
long HeapInUseKiB() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

size_t CountTree(const SceneObject& object) {
  size_t count = 1;
  for (const SceneObject* child : object.Children()) count += CountTree(*child);
  return count;
}

bool IsDismissButton(std::string_view name) {
  return name.ends_with("/noThanksButton") || name.ends_with("/closeButton") ||
         name.ends_with("/veteranLoseItButton");
}

struct Holdings {
  // Outside the arena's snakes, loose parts, eggs and effects, which the matches feed and use up.
  size_t objects = 0;
  size_t arenaObjects = 0;
  size_t routines = 0;
  size_t gameHandlers = 0;
  size_t matchHandlers = 0;
  // The most that one snake has.
  size_t deathHandlers = 0;
  long heapKiB = 0;
  long residentKiB = 0;
};

void PrintTo(const Holdings& held, std::ostream* out) {
  *out << "objects " << held.objects << " and " << held.arenaObjects << " in the arena, routines "
       << held.routines << ", handlers " << held.gameHandlers << " of the game manager, "
       << held.matchHandlers << " of the match controller, " << held.deathHandlers << " of a snake's death, "
       << held.heapKiB << " KiB in use, " << held.residentKiB << " KiB resident";
}

class ManyMatchesTest : public testing::Test {
 protected:
  GameplayController& Controller() { return *GameManager::Instance()->gameplayController; }
  GameState State() { return GameManager::Instance()->CurrentGameState(); }

  Holdings Held() {
    engine::Runtime& runtime = playtest->GetApplication().GetRuntime();
    const GameManager& game = *GameManager::Instance();
    GameplayController& controller = Controller();
    Holdings held{
        .routines = runtime.Game().RoutineCount() + runtime.SystemLayer().RoutineCount(),
        .gameHandlers = game.OnGameStateChanged.HandlerCount() + game.OnAudioRewardedEarned.HandlerCount(),
        .heapKiB = HeapInUseKiB(),
        .residentKiB = ResidentKiB()};
    held.matchHandlers =
        controller.OnGameplayFinished.HandlerCount() + controller.OnSafeModeChanged.HandlerCount() +
        controller.OnSnakeCreated.HandlerCount() + controller.OnSnakeDeath.HandlerCount() +
        controller.OnSnakeRevive.HandlerCount() + controller.OnSnakeDestroyed.HandlerCount() +
        controller.OnPlayerCoinChanged.HandlerCount() + controller.OnFreeCoinEarned.HandlerCount() +
        controller.OnXpEarnProcessCompleted.HandlerCount() + controller.OnAudioRewardedEarned.HandlerCount();
    for (const Snake* snake : controller.AllSnakes()) {
      held.deathHandlers = std::max(held.deathHandlers, snake->OnDeath.HandlerCount());
    }
    const SceneObject& arena = *controller.snakesContainer;
    held.arenaObjects = CountTree(arena) + CountTree(*controller.levelManager->objectsContainer) +
                        CountTree(ParticleManagerObject());
    held.objects = runtime.Game().ObjectCount() + runtime.SystemLayer().ObjectCount() - held.arenaObjects;
    return held;
  }

  const SceneObject& ParticleManagerObject() {
    for (const SceneObject* object : Controller().Object().Parent()->Children()) {
      if (object->Name() == "ParticleManager") return *object;
    }
    throw std::runtime_error("the arena has no particle manager");
  }

  // Between matches the snakes' container holds the living computer snakes and loose parts only, and each
  // snake no more than its parts.
  void ExpectOnlyLivingSnakesInArena() {
    const std::vector<Snake*>& snakes = Controller().AllSnakes();
    std::optional<size_t> ownObjects;
    for (const SceneObject* object : Controller().snakesContainer->Children()) {
      if (object->Name() == "BodyPart") {
        EXPECT_TRUE(object->Children().empty());
        continue;
      }
      const Snake* snake = object->GetComponent<Snake>();
      ASSERT_TRUE(snake && std::ranges::count(snakes, snake)) << object->Name() << " is left in the arena";
      EXPECT_FALSE(snake->IsMainPlayer());
      const size_t own = CountTree(*object) - snake->BodyParts().size();
      EXPECT_EQ(own, ownObjects.value_or(own)) << object->Name() << " holds more than its parts";
      ownObjects = own;
    }
    EXPECT_EQ(Controller().snakesContainer->Children().size() - snakes.size(),
              std::ranges::count(Controller().snakesContainer->Children(), std::string("BodyPart"),
                                 &SceneObject::Name));
  }

  // Plays one match by taps, ending it by the player's death, and comes back to the menu through the popups.
  void PlayOneMatch() {
    playtest->Execute("tap MenuPanel/playButton");
    ASSERT_EQ(State(), GameState::Gameplay) << "the tap did not start a match";
    // The survival time earns the experience. A player that stands still may be eaten before that; the
    // match goes on for two seconds after the death.
    for (int step = 0; step < PlaySteps && !Controller().MainPlayerSnake()->IsDead(); ++step) {
      playtest->Execute("wait 0.1");
    }
    Controller().MainPlayerSnake()->Die();
    for (int step = 0; step < 30 && State() == GameState::Gameplay; ++step) playtest->Execute("wait 0.1");
    ASSERT_EQ(State(), GameState::Menu) << "the match did not end after the player's death";

    for (int attempt = 0; attempt < 40; ++attempt) {
      const std::vector<std::string> buttons = Dump()["buttons"];
      if (std::ranges::count(buttons, "MenuPanel/playButton")) return;
      if (const auto dismiss = std::ranges::find_if(buttons, IsDismissButton); dismiss != buttons.end()) {
        playtest->Execute("tap " + *dismiss);
        ++dismissed[*dismiss];
      }
      playtest->Execute("wait 0.1");
    }
    FAIL() << "the popups did not lead back to the menu: " << Dump().dump();
  }

  vantorel::test::LogCapture log;
  vantorel::test::TempFolder folder;
  std::stringstream out;
  std::optional<Playtest> playtest;
  std::map<std::string, int> dismissed;
};

TEST_F(ManyMatchesTest, WhatTheGameHoldsLevelsOff) {
  playtest.emplace(Options{.seed = 5, .dataDir = folder.Path() / "data"}, out);
  playtest->Execute("wait 5");

  Holdings warm;
  for (int match = 1; match <= Matches; ++match) {
    SCOPED_TRACE("match " + std::to_string(match));
    ASSERT_NO_FATAL_FAILURE(PlayOneMatch());
    if (match == WarmMatches) {
      playtest->Execute(Settle);
      warm = Held();
    }
  }
  playtest->Execute(Settle);
  const Holdings last = Held();
  const std::string both = testing::PrintToString(warm) + " then " + testing::PrintToString(last);

  // The matches went through the whole chain of popups.
  EXPECT_GT(dismissed["DoubleXpPopup/noThanksButton"], Matches / 2);
  EXPECT_GT(dismissed["NewLevelPopup/closeButton"], 2);

  EXPECT_EQ(last.objects, warm.objects) << both;
  ExpectOnlyLivingSnakesInArena();
  // Food and snakes come and go; a few hundred match the arena's swings, a match's worth each time is more.
  EXPECT_LT(last.arenaObjects, warm.arenaObjects * 2) << both;
  // The stand-ins of the phone's services answer on a later frame, so one may be pending at either count.
  EXPECT_LE(last.routines, warm.routines + 2) << both;
  EXPECT_EQ(last.gameHandlers, warm.gameHandlers) << both;
  EXPECT_EQ(last.matchHandlers, warm.matchHandlers) << both;
  EXPECT_EQ(last.deathHandlers, warm.deathHandlers) << both;
  // A little for the arena's swings; a leak of a few KiB a match is more.
  EXPECT_LT(last.heapKiB, warm.heapKiB + 2 * 1024) << both;
#ifndef __SANITIZE_ADDRESS__
  // The address checker keeps freed memory out of use for a while, which counts as resident.
  EXPECT_LT(last.residentKiB, warm.residentKiB + 4 * 1024) << both;
#endif
  EXPECT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace voravelle
