// What a login platform knows of the player and the player's friends.
#pragma once

#include <string>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class AuthPlatform { None, Dummy, Facebook };
VANTOREL_ENUM_NAMES(AuthPlatform, None, Dummy, Facebook)

struct PictureData {
  int height = 0;
  bool isSilhouette = false;
  std::string url{};
  int width = 0;
};

struct Picture {
  PictureData data{};
};

struct User {
  Picture picture{};
  std::string name{};
  std::string email{};
  std::string id{};
};

struct Friend {
  std::string id{};
  std::string name{};
  Picture picture{};
};

}  // namespace vantorel::sdk
