#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace voravelle {

// The names of the computer snakes. Main thread only.
class NicknamesHandler {
 public:
  static constexpr std::string_view FileName = "Game/StandardNicknames";

  // One name a line. Throws StartupError, naming the file, when there is none.
  static std::vector<std::string> ParseNicknames(std::string_view text);

  // Reads the file, once.
  void Initialize();
  bool IsInitialized() const { return !_nicknames.empty(); }
  const std::vector<std::string>& NicknamesList() const { return _nicknames; }

  // Names may repeat.
  const std::string& GetRandomNickname();

 private:
  std::vector<std::string> _nicknames;
};

}  // namespace voravelle
