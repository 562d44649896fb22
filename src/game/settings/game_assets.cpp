/*
 * Turns the designers' JSON files into one GameAssets value and stops the start at the first entry
 * that breaks a rule. GameAssets::Read opens the files in turn and hands their sections to small
 * readers, which put what they find over the defaults of the settings structs. Sprite names become
 * pointers on the way, recoloured for the skins. The build variant's file must come last, because
 * its indices are checked against the lists read before it.
 */
#include "game/settings/game_assets.h"

#include <set>

#include <fmt/core.h>

#include "engine/core/startup_error.h"
#include "engine/io/json_reader.h"
#include "engine/io/resources.h"
#include "engine/render/sprites.h"

namespace voravelle {

using namespace engine;

namespace {

// AllowOnly sees just the top level of the file. Nested objects need a check of their own in the
// reader that takes them.
JsonReader Open(std::string_view name, const std::vector<std::string_view>& keys) {
  JsonReader file = JsonReader::FromFile(Resources::PathOf(name));
  file.AllowOnly(keys);
  return file;
}

// The element type is whatever `readItem` returns, so one function serves curve points, skins,
// levels, eggs and emitters. An empty list fails here, which lets later code count on a first
// entry.
template <class ReadItem>
auto ReadList(const JsonReader& list, ReadItem readItem) {
  std::vector<std::invoke_result_t<ReadItem, const JsonReader&>> items;
  for (const JsonReader& item : list.Items()) items.push_back(readItem(item));
  if (items.empty()) list.Fail("expected at least one entry");
  return items;
}

// Like JsonReader::Read, for a number with limits.
template <class T>
void ReadWithin(const JsonReader& object, std::string_view key, T& field, T low, T high) {
  // An absent key leaves the default in `field`, and the default is then checked like any other
  // value. It must therefore lie within the limits, both ends of which are allowed.
  object.Read(key, field);
  if (field < low || field > high) object[key].Fail(fmt::format("expected {} to {}", low, high));
}

const Sprite* ReadSprite(const JsonReader& name, const Palette& palette = {}) {
  const auto text = name.As<std::string>();
  try {
    return Sprites::Get(text, palette);
  } catch (const StartupError& error) {
    // The lookup's error does not know where the name was written, so it is raised again at the
    // JSON node. Fail does not come back, which is why no return follows.
    name.Fail(error.what());
  }
}

// A list of [time, value]. The curve is level at each of these points.
void ReadCurve(const JsonReader& object, std::string_view key, Curve& curve) {
  // Without the key the curve keeps its default. A list that is there but empty fails in ReadList.
  const auto points = object.Find(key);
  if (!points) return;
  curve = Curve(ReadList(*points, [](const JsonReader& item) {
    // A point is read as a vector, x being the time and y the value: [0.5, 2] puts the value 2 at
    // time 0.5.
    const auto point = item.As<Vector2>();
    return Curve::Key{point.x, point.y};
  }));
}

SnakeSettings ReadSnakeSettings(const JsonReader& json) {
  json.AllowOnly({"minBodyCount", "moveSpeed", "turnSpeed", "dashInitialSpeedScale", "dashDuration",
                  "ghostBoosterDuration", "ghostBoosterAlpha", "doubleGrowBoosterDuration",
                  "dashExtraBodyDistanceCurve"});
  SnakeSettings snake;
  // The limits here and below take in the defaults of SnakeSettings, so a section that leaves
  // these keys out still passes. Keep that so when changing either.
  ReadWithin(json, "minBodyCount", snake.minBodyCount, 1, 100);
  ReadWithin(json, "moveSpeed", snake.moveSpeed, 0.0f, 100.0f);
  ReadWithin(json, "turnSpeed", snake.turnSpeed, 0.0f, 1000.0f);
  ReadWithin(json, "dashInitialSpeedScale", snake.dashInitialSpeedScale, 1.0f, 1000.0f);
  ReadWithin(json, "dashDuration", snake.dashDuration, 0.25f, 60.0f);
  ReadWithin(json, "ghostBoosterAlpha", snake.ghostBoosterAlpha, 0.0f, 1.0f);
  json.Read("ghostBoosterDuration", snake.ghostBoosterDuration);
  json.Read("doubleGrowBoosterDuration", snake.doubleGrowBoosterDuration);
  ReadCurve(json, "dashExtraBodyDistanceCurve", snake.dashExtraBodyDistanceCurve);
  return snake;
}

// The art is drawn in the colours of `paletteKeys`; a skin names what each of them becomes.
SkinSet ReadSkinSet(const JsonReader& json, const JsonReader& paletteKeys) {
  json.AllowOnly({"id", "headSprite", "clawSprite", "bodySprite", "bodySpriteAlt", "tailSprite", "palette"});
  Palette palette;
  if (const auto colors = json.Find("palette")) {
    for (const auto& [role, color] : colors->Members()) {
      const auto text = color.As<std::string>();
      // Seven characters are the # and six digits. The length is tested apart from Parse so that
      // no other notation gets through.
      if (text.size() != 7 || !Color::Parse(text)) color.Fail("expected a colour, as \"#RRGGBB\"");
      // Each pair is the colour in the art, then its replacement. If `paletteKeys` gives a role as
      // #FF0000 and the skin sets that role to #00FF00, red art comes out green.
      palette.emplace_back(paletteKeys[role].As<std::string>(), text);
    }
  }
  // Left null when absent, and GetBodySpriteByIndex then gives every segment the plain body
  // sprite.
  const auto alternate = json.Find("bodySpriteAlt");
  return {.id = json["id"].As<int>(),
          .headSprite = ReadSprite(json["headSprite"], palette),
          .clawSprite = ReadSprite(json["clawSprite"], palette),
          .bodySprite = ReadSprite(json["bodySprite"], palette),
          .bodySpriteAlt = alternate ? ReadSprite(*alternate, palette) : nullptr,
          .tailSprite = ReadSprite(json["tailSprite"], palette)};
}

SkinSettings ReadSkinSettings(const JsonReader& json, const JsonReader& paletteKeys) {
  json.AllowOnly({"standardSkins", "veteranSkins"});
  // Shared by both lists of one catalogue and made anew for the next, so an id may come back in
  // another catalogue but not within its own.
  std::set<int> ids;
  const auto readSkin = [&](const JsonReader& item, bool isVeteran) {
    const SkinSet skin = ReadSkinSet(item, paletteKeys);
    // The id must agree with the list it stands in: 1000 among the standard skins fails, and so
    // does 999 among the veteran ones.
    if ((skin.id >= SkinSet::FirstVeteranId) != isVeteran) {
      item["id"].Fail(fmt::format("ids from {} on are those of the veteran skins", SkinSet::FirstVeteranId));
    }
    if (!ids.insert(skin.id).second) item["id"].Fail("used twice");
    return skin;
  };
  SkinSettings skins;
  skins.standardSkins =
      ReadList(json["standardSkins"], [&](const JsonReader& item) { return readSkin(item, false); });
  // Read without ReadList, so a catalogue may have no veteran skins.
  for (const JsonReader& item : json["veteranSkins"].Items())
    skins.veteranSkins.push_back(readSkin(item, true));
  return skins;
}

LevelData ReadLevel(const JsonReader& json) {
  json.AllowOnly({"name", "levelSize", "outsideColor", "levelSkinSettings"});
  LevelData level;
  json.Read("name", level.name);
  ReadWithin(json, "levelSize", level.levelSize, 10.0f, 1000.0f);
  json.Read("outsideColor", level.outsideColor);
  const JsonReader tiles = json["levelSkinSettings"]["backgroundSprites"];
  auto& sprites = level.levelSkinSettings.backgroundSprites;
  for (const JsonReader& tile : tiles.Items()) sprites.push_back(ReadSprite(tile));
  const int side = level.levelSkinSettings.TilesPerSide();
  // The side is a rounded root, so squaring it shows whether the count was a true square: 16 tiles
  // give 4 and pass, while 10 give 3, and 9 is not 10.
  if (side * side != std::ssize(sprites)) tiles.Fail("expected a square number of tiles");
  return level;
}

EggSkinSettings ReadEggSkinSettings(const JsonReader& json) {
  return {ReadList(json["eggData"], [](const JsonReader& item) {
    item.AllowOnly({"sprite", "spawnChance"});
    // The sprite is required. An egg without a `spawnChance` keeps the weight 1.
    EggData egg{ReadSprite(item["sprite"])};
    item.Read("spawnChance", egg.spawnChance);
    return egg;
  })};
}

BurstSettings::Emitter ReadEmitter(const JsonReader& json) {
  json.AllowOnly({"sprite", "count", "lifetime", "size", "speed", "spin", "drag", "colors", "sizeOverLife",
                  "alphaOverLife"});
  BurstSettings::Emitter emitter{ReadSprite(json["sprite"])};
  json.Read("count", emitter.count);
  json.Read("lifetime", emitter.lifetime);
  json.Read("size", emitter.size);
  json.Read("speed", emitter.speed);
  json.Read("spin", emitter.spin);
  json.Read("drag", emitter.drag);
  json.Read("colors", emitter.colors);
  ReadCurve(json, "sizeOverLife", emitter.sizeOverLife);
  ReadCurve(json, "alphaOverLife", emitter.alphaOverLife);
  return emitter;
}

VoroVariables ReadVoroVariables(const GameAssets& assets) {
  const JsonReader json = Open("Game/VoroVariables", {"SnakeSkinSetID", "BackgroundID", "EggSkinSetID",
                                                      "AudioEggSkinSetID", "ShowPlayerNames"});
  const auto readIndex = [&json](std::string_view key, int& index, const auto& list) {
    // The lists were filled by ReadList and hold at least one entry, so the upper limit is never
    // below 0. Three entries allow 0 to 2.
    ReadWithin(json, key, index, 0, static_cast<int>(list.size()) - 1);
  };
  VoroVariables variables;
  // Not limited like the indices below, since a value out of range stands for the first catalogue.
  json.Read("SnakeSkinSetID", variables.SnakeSkinSetID);
  readIndex("BackgroundID", variables.BackgroundID, assets.levelData);
  readIndex("EggSkinSetID", variables.EggSkinSetID, assets.eggSkinSettings);
  readIndex("AudioEggSkinSetID", variables.AudioEggSkinSetID, assets.audioEggSkinSettings);
  json.Read("ShowPlayerNames", variables.ShowPlayerNames);
  return variables;
}

}  // namespace

GameAssets GameAssets::Read() {
  GameAssets assets;
  assets.gameSettings.snake = ReadSnakeSettings(Open("Game/GameSettings", {"snake"})["snake"]);

  const JsonReader skins = Open("Game/Skins", {"paletteKeys", "clawOffset", "skinSettings"});
  skins.Read("clawOffset", assets.clawOffset);
  assets.skinSettings = ReadList(skins["skinSettings"], [&](const JsonReader& item) {
    return ReadSkinSettings(item, skins["paletteKeys"]);
  });

  assets.levelData = ReadList(Open("Game/Levels", {"levelData"})["levelData"], ReadLevel);

  const JsonReader eggs = Open("Game/Eggs", {"eggSkinSettings", "audioEggSkinSettings"});
  assets.eggSkinSettings = ReadList(eggs["eggSkinSettings"], ReadEggSkinSettings);
  assets.audioEggSkinSettings = ReadList(eggs["audioEggSkinSettings"], ReadEggSkinSettings);

  const JsonReader burst = Open("Game/EggBurst", {"duration", "emitters"});
  assets.eggBurst = {burst["duration"].As<float>(), ReadList(burst["emitters"], ReadEmitter)};

  // Needs the level and egg lists above, whose sizes are its limits.
  assets.voroVariables = ReadVoroVariables(assets);
  return assets;
}

}  // namespace voravelle
