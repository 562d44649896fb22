// Cipher text for values that are stored, and the token that signs a report. Safe from any thread.
//
// The cipher is two-key triple DES in ECB mode with PKCS#7 padding, keyed with the MD5 of the pass phrase.
// Stored files and the server depend on these choices.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantorel::sdk {

class CryptographyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SecurityUtils {
 public:
  // Gives Base64.
  static std::string Encrypt(std::string_view input, std::string_view hash);
  // Throws std::invalid_argument for a text that is not Base64, and CryptographyError for bad padding. One
  // wrong pass phrase in 256 passes for a right one, so check what comes out.
  static std::string Decrypt(std::string_view input, std::string_view hash);

  // The SHA-1 of the input followed by the settings' token key, as 40 lower-case hexadecimal digits.
  static std::string GenerateToken(std::string_view input, std::string_view tokenKey);
};

}  // namespace vantorel::sdk
