/*
 * Gathers the state of the running game into one JSON object, from what the screen shows, the
 * stored preferences and the snakes. It only reads, and it needs a started game, since the game
 * manager and its gameplay controller are used without a check.
 */
#include "playtest/dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "game/shell/game_manager.h"

namespace voravelle {

using namespace engine;

namespace {

Json Texts() {
  Json texts = Json::object();
  // Keyed by object name, so of several texts with one name the last stays. The buttons below are
  // a list and keep repeated names.
  for (const Text* text : VisibleTexts()) texts[text->Object().Name()] = text->GetText();
  return texts;
}

Json Buttons() {
  Json names = Json::array();
  for (const SceneObject* object : TappableObjects()) names.push_back(object->Name());
  return names;
}

Json Prefs() {
  Json prefs = Json::object();
  for (const auto& entry : Preferences::All()) {
    // The visit keeps each value's own type, so a number is not printed as a string.
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
  }
  return prefs;
}

Json Snakes(const GameplayController& controller) {
  Json snakes = Json::array();
  for (const Snake* snake : controller.AllSnakes()) {
    snakes.push_back({
        {"name", snake->PlayerName()},
        {"player", snake->IsMainPlayer()},
        {"dead", snake->IsDead()},
        {"length", snake->LengthScore()},
        {"parts", snake->BodyParts().size()},
        {"x", snake->Position().x},
        {"y", snake->Position().y},
    });
  }
  return snakes;
}

}  // namespace

Json Dump() {
  const GameManager& game = *GameManager::Instance();
  return {
      {"state", ToString(game.CurrentGameState())},
      {"timeScale", Time::Scale()},
      {"texts", Texts()},
      {"buttons", Buttons()},
      {"prefs", Prefs()},
      {"snakes", Snakes(*game.gameplayController)},
  };
}

}  // namespace voravelle
