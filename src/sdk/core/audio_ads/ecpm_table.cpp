/*
 * Keeps one price for each platform, format and type in a flat list that is searched from the
 * front. The constructor lays out the known keys at price 0, Set overwrites a price in place, and
 * Best and HasAny only read, so an entry's position never changes after it is added.
 */
#include "sdk/core/audio_ads/ecpm_table.h"

#include <algorithm>

namespace vantorel::sdk {

EcpmTable::EcpmTable() {
  // The order settles ties.
  for (const AudioAdPlatform platform : {AudioAdPlatform::Odeeo, AudioAdPlatform::AudioMob}) {
    for (const AudioAdFormat format : {AudioAdFormat::Rewarded, AudioAdFormat::Skippable}) {
      for (const AudioAdType type : {AudioAdType::Banner, AudioAdType::Icon, AudioAdType::None}) {
        _entries.push_back({{platform, format, type}});
      }
    }
  }
}

// A key that the constructor did not lay out is appended, and so loses a tie to the entries before
// it.
void EcpmTable::Set(Key key, float ecpm) {
  const auto found = std::ranges::find(_entries, key, &Entry::key);
  if (found == _entries.end()) {
    _entries.push_back({key, ecpm});
  } else {
    found->ecpm = ecpm;
  }
}

// The strict comparison keeps the earlier of two equal prices: with 2.5 for both platforms, the
// second 2.5 does not replace the first. The starting bound of 0 leaves out entries with nothing
// loaded.
std::optional<EcpmTable::Entry> EcpmTable::Best(AudioAdFormat format, AudioAdType type) const {
  std::optional<Entry> best;
  for (const Entry& entry : _entries) {
    if (entry.key.format == format && entry.key.type == type && entry.ecpm > (best ? best->ecpm : 0))
      best = entry;
  }
  return best;
}

bool EcpmTable::HasAny(AudioAdFormat format, AudioAdType type) const {
  return std::ranges::any_of(_entries, [=](const Entry& entry) {
    return entry.key.format == format && entry.key.type == type && entry.ecpm != 0;
  });
}

}  // namespace vantorel::sdk
