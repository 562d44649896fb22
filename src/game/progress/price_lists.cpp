/*
 * Parses the two configured lists by splitting the text into entries and each entry into a pair of
 * numbers. One bad entry rejects the whole list, so callers get either a complete result or
 * nothing.
 */
#include "game/progress/price_lists.h"

#include "engine/core/strings.h"
#include "game/namespaces.h"

namespace voravelle {

using namespace engine;

namespace {

// Whatever follows a second separator is ignored.
std::optional<std::pair<int, int>> ParseEntry(std::string_view entry, char separator) {
  const auto pieces = Split(entry, separator);
  if (pieces.size() < 2) return std::nullopt;
  const auto first = ParseInt(pieces[0]);
  const auto second = ParseInt(pieces[1]);
  if (!first || !second) return std::nullopt;
  return std::pair(*first, *second);
}

}  // namespace

std::optional<std::map<int, int>> ParseSkinPriceList(std::string_view text) {
  std::map<int, int> prices;
  for (const std::string& piece : Split(text, ',')) {
    const auto entry = ParseEntry(piece, '.');
    // The insertion fails for an id that is already in the map, which rejects a list that names it
    // twice.
    if (!entry || !prices.insert(*entry).second) return std::nullopt;
  }
  return prices;
}

std::optional<std::vector<SizeOffer>> ParseOfferList(std::string_view text) {
  std::vector<SizeOffer> offers;
  // Settled before the split, because ParseEntry turns down an empty piece.
  if (text.empty()) return offers;
  for (const std::string& piece : Split(text, ',')) {
    const auto entry = ParseEntry(piece, '_');
    if (!entry) return std::nullopt;
    const auto [multiplier, price] = *entry;
    if (multiplier < 1 || multiplier > MaxSizeMultiplier || price < 0) return std::nullopt;
    offers.push_back({multiplier, price});
  }
  return offers;
}

}  // namespace voravelle
