#include "sdk/core/utilities/utils.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/secure_random.h"
#include "engine/core/strings.h"
#include "sdk/core/device/phone.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

std::string_view WithoutPadding(std::string_view text) {
  return text.substr(0, text.find_last_not_of('=') + 1);
}

}  // namespace

bool Utils::IsSDKTest() { return Phone::Current().Device().PackageName() == "com.vantorel.sdktest"; }

std::string Utils::GenerateUUID() { return SecureRandom::Uuid(); }

std::string Utils::Base64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::string Utils::Base64Decode(std::string_view text) {
  text = Trim(text);
  const std::string_view digits = WithoutPadding(text);
  const size_t padding = text.size() - digits.size();
  std::string bytes(text.size() / 4 * 3, '\0');
  // OpenSSL takes padding anywhere, and decodes it as zeros.
  if (text.size() % 4 != 0 || padding > 2 || digits.find('=') != digits.npos ||
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size())) != static_cast<int>(bytes.size())) {
    throw std::invalid_argument("The text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Utils::EncodeBase64Url(std::string_view bytes) {
  std::string text(WithoutPadding(Base64Encode(bytes)));
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::string Utils::DecodeBase64Url(std::string_view text) {
  std::string standard(text);
  std::ranges::replace(standard, '-', '+');
  std::ranges::replace(standard, '_', '/');
  standard.append((4 - standard.size() % 4) % 4, '=');
  std::string bytes = Base64Decode(standard);
  std::ranges::replace_if(
      bytes, [](unsigned char byte) { return byte > 0x7F; }, '?');
  return bytes;
}

std::optional<std::string> Utils::ToSnakeCase(std::string_view input) {
  if (input.empty()) return std::nullopt;
  std::string joined;
  for (const std::string& word : Split(input, ' ')) {
    const std::string_view first = FirstCharacters(word, 1);
    joined.append(ToUpper(first)).append(word, first.size());
  }
  std::string separated;
  for (const char c : GenericUtilities::RemoveWhitespace(joined)) {
    if (c >= 'A' && c <= 'Z') separated += '_';
    separated += c;
  }
  return ToLower(std::string_view(separated).substr(separated.starts_with('_') ? 1 : 0));
}

std::string GenericUtilities::RemoveWhitespace(std::string_view input) {
  std::string kept;
  while (!input.empty()) {
    const char32_t character = TakeCharacter(input);
    if (!IsWhiteSpace(character)) AppendCharacter(kept, character);
  }
  return kept;
}

}  // namespace vantorel::sdk
