/*
 * Fills buffers from the kernel's getrandom and builds numbers and UUID text from them. One shape
 * string guides both the making and the checking of UUIDs.
 */
#include "engine/core/secure_random.h"

#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <system_error>

#include <sys/random.h>

namespace vantorel::engine {
namespace {

constexpr std::string_view UuidShape = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

}  // namespace

void SecureRandom::Fill(std::span<uint8_t> bytes) {
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the span
  // shrinks by what arrived and EINTR simply tries again.
  while (!bytes.empty()) {
    const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
    if (count >= 0) {
      bytes = bytes.subspan(count);
    } else if (errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
  }
}

uint64_t SecureRandom::Next() {
  std::array<uint8_t, sizeof(uint64_t)> bytes{};
  Fill(bytes);
  return std::bit_cast<uint64_t>(bytes);
}

std::string SecureRandom::Uuid() {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::array<uint8_t, UuidShape.size()> noise{};
  Fill(noise);
  std::string uuid(UuidShape);
  for (size_t i = 0; i < uuid.size(); ++i) {
    if (uuid[i] == 'x') uuid[i] = Digits[noise[i] % 16];
    // Gives 8, 9, a or b: a noise byte of 7 picks digit 8 + 3 = 11, which is b. Since 256 divides
    // evenly by 4 and by 16, no digit is favoured.
    if (uuid[i] == 'y') uuid[i] = Digits[8 + noise[i] % 4];
  }
  return uuid;
}

bool IsUuid(std::string_view text) {
  if (text.size() != UuidShape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the hyphens are held to the shape; the places of '4' and 'y' take any hexadecimal
    // digit, so other UUID versions pass too. The cast matters because isxdigit is undefined for
    // negative values.
    if (UuidShape[i] == '-' ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
      return false;
  }
  return true;
}

}  // namespace vantorel::engine
