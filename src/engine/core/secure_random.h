// The operating system's generator, for ids and passwords. Safe from any thread; the game's seed has no
// effect on it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantorel::engine {

class SecureRandom {
 public:
  static void Fill(std::span<uint8_t> bytes);
  static uint64_t Next();
  // From 0 up to but not including `bound`, which must be positive.
  static uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(Next() % bound); }
  // A version 4 UUID in lower case, with hyphens.
  static std::string Uuid();
};

// Whether `text` is hexadecimal digits in groups of 8-4-4-4-12.
bool IsUuid(std::string_view text);

}  // namespace vantorel::engine
