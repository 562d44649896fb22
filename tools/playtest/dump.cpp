#include "playtest/dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"

namespace voravelle {

using namespace engine;

namespace {

Json Texts() {
  Json texts = Json::object();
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
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
  }
  return prefs;
}

}  // namespace

Json Dump() {
  return {
      {"timeScale", Time::Scale()},
      {"texts", Texts()},
      {"buttons", Buttons()},
      {"prefs", Prefs()},
  };
}

}  // namespace voravelle
