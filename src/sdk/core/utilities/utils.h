// Text helpers of the SDK. Safe from any thread, but for IsSDKTest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel::sdk {

class Utils {
 public:
  // Whether the running app is the SDK's own test app.
  static bool IsSDKTest();

  static std::string GenerateUUID();

  // The decoders throw std::invalid_argument for a text that is not Base64.
  static std::string Base64Encode(std::string_view bytes);
  static std::string Base64Decode(std::string_view text);
  static std::string EncodeBase64Url(std::string_view bytes);
  // A decoded byte outside ASCII gives '?'.
  static std::string DecodeBase64Url(std::string_view text);

  // "ad impression" and "adImpression" give "ad_impression"; the empty text gives none.
  static std::optional<std::string> ToSnakeCase(std::string_view input);
};

class GenericUtilities {
 public:
  static std::string RemoveWhitespace(std::string_view input);
};

}  // namespace vantorel::sdk
