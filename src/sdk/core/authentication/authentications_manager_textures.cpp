/*
 * Downloads a picture and decodes it into a named texture. GetUrlTextureAsync does the work and
 * yields nothing on failure. GetUrlTexture serves callers that prefer a callback: it starts
 * DeliverTexture as a routine, which awaits the same download and calls back only on success.
 */
#include "engine/io/http_transport.h"
#include "engine/render/rasteriser.h"
#include "engine/scene/waits.h"
#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// A picture's address may carry the access token in its query.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

// Meant for a download that has already failed. No answer gives the transport's own error, a bad
// status gives for example "HTTP 404", and a successful reply can only have failed at decoding.
std::string ProblemOf(const HttpResponse& response) {
  if (response.outcome != HttpResponse::Outcome::Answered) return response.error;
  return response.IsSuccess() ? "The reply is not an image" : "HTTP " + std::to_string(response.status);
}

// The parameters are taken by value because they must live in the routine's frame across the wait,
// when the caller's own strings may be gone.
Routine DeliverTexture(std::string url, AuthenticationsManager::TextureCallback onComplete,
                       std::string name) {
  auto download = AuthenticationsManager::GetUrlTextureAsync(url, name);
  std::optional<Texture> texture = co_await download;
  if (!texture) {
    SDKLog::Error({"We could not get url:{} texture.", "GetUrlTexture"}, WithoutQuery(url));
  } else if (onComplete) {
    onComplete(std::move(*texture));
  }
}

}  // namespace

Task<std::optional<Texture>> AuthenticationsManager::GetUrlTextureAsync(std::string url,
                                                                        std::string textureName) {
  const Future<HttpResponse> request = HttpTransport::Send({.url = url});
  const HttpResponse response = co_await request;

  Texture texture{std::move(textureName), {}};
  if (response.IsSuccess()) texture.pixels = Rasteriser::Current().DecodeImage(response.body);
  // Empty pixels cover both a failed request, for which decoding was skipped, and a body that gave
  // no image.
  if (!texture.pixels.IsEmpty()) co_return texture;
  SDKLog::Error("{}, URL:{}", ProblemOf(response), WithoutQuery(url));
  co_return std::nullopt;
}

void AuthenticationsManager::GetUrlTexture(std::string url, TextureCallback onComplete,
                                           std::string textureName) {
  MonoHandler().StartRoutine(DeliverTexture(std::move(url), std::move(onComplete), std::move(textureName)));
}

}  // namespace vantorel::sdk
