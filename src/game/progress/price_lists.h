// The two lists that remote configuration sends as text. Entries are separated by ",", and each is two whole
// numbers, with white space allowed around them. A malformed list gives nothing.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace voravelle {

// A snake that starts any bigger would stall the game.
inline constexpr int MaxSizeMultiplier = 100;

struct SizeOffer {
  int BonusSizeAmount = 1;
  int Price = 0;

  bool operator==(const SizeOffer&) const = default;
};

// "1.-1 , 4.100": from skin id to price, where 0 is free and a negative price is a rewarded ad. No id may be
// named twice.
std::optional<std::map<int, int>> ParseSkinPriceList(std::string_view text);

// "2_100,5_350": a size multiplier of 1 or more, and its price of 0 or more. The empty text is no offers.
std::optional<std::vector<SizeOffer>> ParseOfferList(std::string_view text);

}  // namespace voravelle
