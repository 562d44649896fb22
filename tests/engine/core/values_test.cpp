/*
 * Pins down the small value types and helpers of the engine's core, one behaviour to a test: the
 * exact results, the texts that parsers refuse, and what happens at the limits.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/secure_random.h"
#include "engine/core/strings.h"

namespace vantorel::engine {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
  // 719,162 days lie between the two dates, each of 864,000,000,000 ticks of 100 nanoseconds.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
  // A span too long for the calendar stops at its last moment instead of overflowing.
  EXPECT_EQ((DateTime() + TimeSpan::FromDays(1e30)).Format("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
}

TEST(DateTime, ParsesIsoTextsAndRefusesImpossibleOnes) {
  // An offset is taken off to give UTC: 23:05:09 at -01:30 is 00:35:09 on the next day, 1 March in
  // a leap year. A time needs its seconds, and nothing may follow the text.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "240229 000000.000"},
      {"2024-02-29 23:05:09", "240229 230509.000"},
      {"2024-02-29T23:05:09.123456789Z", "240229 230509.123"},
      {"2024-02-29T23:05:09-01:30", "240301 003509.000"},
      {"2023-02-29", "refused"},
      {"2024-02-29T24:00:00", "refused"},
      {"2024-02-29T23:05", "refused"},
      {"2024-02-29x", "refused"},
      {"", "refused"},
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = DateTime::Parse(text);
    EXPECT_EQ(parsed ? parsed->Format("yyMMdd HHmmss.fff") : "refused", expected) << text;
  }
}

TEST(Strings, WorkOnWholeCharacters) {
  EXPECT_EQ(ToUpper("змея é 🐍"), "ЗМЕЯ É 🐍");
  // Characters are counted, not bytes: these two take 2 + 4 = 6 bytes in UTF-8.
  EXPECT_EQ(FirstCharacters("é🐍x", 2), "é🐍");
  // An overlong form, a surrogate and a sequence cut short: every byte counts alone.
  EXPECT_EQ(CharacterCount("\xC0\x80\xED\xA0\x80\xF0\x9F"), 7u);
}

TEST(Strings, NumbersMustBeWholeAndFit) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  // The last is one more than a 32-bit int holds.
  for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  // A decimal comma is refused whatever the locale, and so is a number beyond the range of a
  // float.
  for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Color, ParsesHexadecimalWithOrWithoutAlpha) {
  EXPECT_EQ(Color::Parse("#FF0000"), (Color{1, 0, 0, 1}));
  // Alpha is the last pair, so this is green at alpha 0.
  EXPECT_EQ(Color::Parse("#00ff0000"), (Color{0, 1, 0, 0}));
  for (const char* text : {"", "#FFF", "0FF0000", "#FF00GG"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Curve, FollowsItsTangentsAndIsLevelOutsideItsKeys) {
  // 1.5 is a quarter of the way from 1 to 3, and 12.5 a quarter of the way from 10 to 20.
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
  const Curve eased({{0, 0}, {1, 1}});
  // Keys without tangents are level there, which gives 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(eased.Evaluate(-1), 0);
  EXPECT_EQ(eased.Evaluate(2), 1);
}

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperBound) {
  const auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> values(100);
    for (int& value : values) value = Random::Range(-1, 2);
    return values;
  };
  const std::vector<int> values = draw(7);
  EXPECT_EQ(values, draw(7));
  EXPECT_NE(values, draw(8));
  // A hundred draws meet each allowed value, and never the bound 2.
  EXPECT_EQ(std::set(values.begin(), values.end()), (std::set{-1, 0, 1}));
}

TEST(SecureRandom, UuidsAreWellFormedAndIgnoreTheSeed) {
  Random::Seed(1);
  const std::string uuid = SecureRandom::Uuid();
  // The same seed again: if Uuid drew from Random, the two would be equal.
  Random::Seed(1);
  EXPECT_NE(uuid, SecureRandom::Uuid());
  EXPECT_TRUE(IsUuid(uuid));
  // The text keeps its 36 characters, so a check of the length alone would let it through.
  EXPECT_FALSE(IsUuid("../" + uuid.substr(3)));
}

}  // namespace
}  // namespace vantorel::engine
