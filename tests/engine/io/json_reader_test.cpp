/*
 * Reads small JSON texts through one lambda and checks that the first fault met is thrown as a
 * StartupError that begins with the file name and the path to the key.
 */
#include "engine/io/json_reader.h"

#include <gmock/gmock.h>

#include "engine/core/startup_error.h"

namespace vantorel::engine {
namespace {

TEST(JsonReader, ComplaintsNameTheFileAndTheKey) {
  const auto read = [](const char* text) {
    const JsonReader root = JsonReader::FromText(text, "Skins.json");
    root.AllowOnly({"skins"});
    for (const JsonReader& skin : root["skins"].Items()) {
      skin["id"].As<int>();
      skin["kind"].OneOf<int>({{"Plain", 0}, {"Rare", 1}});
    }
  };
  // In the fifth text element 0 passes both reads, so the path has to count from zero and name
  // skins[1]. The sixth holds 2^32, which no 32-bit int can take.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n,", "Skins.json: not valid JSON: parse error at line 2"},
      {"[]", "Skins.json: expected an object"},
      {"{}", "Skins.json: skins: missing"},
      {R"({"skin": []})", "Skins.json: skin: unknown key"},
      {R"({"skins": [{"id": 1, "kind": "Rare"}, {"id": 1.5}]})", "Skins.json: skins[1].id: expected a whole"},
      {R"({"skins": [{"id": 4294967296}]})", "Skins.json: skins[0].id: expected a smaller number"},
      {R"({"skins": [{"id": 1, "kind": 0}]})", "Skins.json: skins[0].kind: expected one of Plain, Rare"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { read(entry.first); },
                testing::ThrowsMessage<StartupError>(testing::StartsWith(entry.second)));
  }
}

}  // namespace
}  // namespace vantorel::engine
