/*
 * Passes the clipboard and URLs on to SDL; a failed write or opening is logged, and the caller
 * does not hear of it.
 */
#include "engine/host/sdl_system_services.h"

#include "engine/core/log.h"
#include "engine/host/sdl.h"

namespace vantorel::engine {

std::string SdlSystemServices::ClipboardText() {
  // SDL allocates the text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void SdlSystemServices::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning("The clipboard cannot be set: {}", SDL_GetError());
}

void SdlSystemServices::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace vantorel::engine
