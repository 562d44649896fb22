#pragma once

#include <optional>
#include <vector>

#include "sdk/core/ad_records/audio_ad_records.h"

namespace vantorel::sdk {

// What each network would pay for a thousand ads of each format and type; 0 where it has nothing loaded.
class EcpmTable {
 public:
  struct Key {
    AudioAdPlatform platform{};
    AudioAdFormat format{};
    AudioAdType type{};

    bool operator==(const Key&) const = default;
  };

  struct Entry {
    Key key;
    float ecpm = 0;
  };

  EcpmTable();

  void Set(Key key, float ecpm);
  // The highest eCPM above 0. Odeeo wins a tie.
  std::optional<Entry> Best(AudioAdFormat format, AudioAdType type) const;
  bool HasAny(AudioAdFormat format, AudioAdType type) const;

 private:
  std::vector<Entry> _entries;
};

}  // namespace vantorel::sdk
