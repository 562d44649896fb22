/*
 * Hashes and ciphers through OpenSSL's EVP functions. Encrypt ciphers and then encodes, Decrypt
 * decodes and then deciphers, and both share Transform, which makes a new context for each call.
 * Check turns a failed status into a CryptographyError.
 */
#include "sdk/core/security/security_utils.h"

#include <memory>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "sdk/core/utilities/utils.h"

namespace vantorel::sdk {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

void Check(int status, const char* failure) {
  if (status == 1) return;
  // OpenSSL queues errors per thread; emptying the queue keeps this failure from being taken for a
  // later call's.
  ERR_clear_error();
  throw CryptographyError(failure);
}

std::string Digest(const EVP_MD* algorithm, std::string_view input) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  Check(EVP_Digest(input.data(), input.size(), digest, &size, algorithm, nullptr), "The digest failed.");
  return {digest, digest + size};
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Transform(Direction direction, std::string_view input, std::string_view passPhrase) {
  constexpr size_t BlockSize = 8;
  // MD5 gives 16 bytes, exactly the two 8-byte keys that this cipher reads.
  const std::string key = Digest(EVP_md5(), passPhrase);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Check(EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, Bytes(key), nullptr,
                          static_cast<int>(direction)),
        "The cipher is not available.");

  // Padding adds one to eight bytes: 16 bytes of input encrypt to 24, within the 32 reserved here.
  std::string output(input.size() + 2 * BlockSize, '\0');
  auto* target = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  Check(EVP_CipherUpdate(context.get(), target, &body, Bytes(input), static_cast<int>(input.size())),
        "The cipher failed.");
  // Decryption holds back the last block until this call, which checks and strips its padding. The
  // output is therefore complete only after it.
  Check(EVP_CipherFinal_ex(context.get(), target + body, &tail),
        "Bad padding: damaged text or wrong pass phrase");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string SecurityUtils::Encrypt(std::string_view input, std::string_view hash) {
  return Utils::Base64Encode(Transform(Direction::Encrypt, input, hash));
}

std::string SecurityUtils::Decrypt(std::string_view input, std::string_view hash) {
  return Transform(Direction::Decrypt, Utils::Base64Decode(input), hash);
}

std::string SecurityUtils::GenerateToken(std::string_view input, std::string_view tokenKey) {
  std::string token;
  // The zero fill keeps two digits for each byte: 10 gives 0a.
  for (const unsigned char byte : Digest(EVP_sha1(), std::string(input).append(tokenKey))) {
    token += fmt::format("{:02x}", byte);
  }
  return token;
}

}  // namespace vantorel::sdk
