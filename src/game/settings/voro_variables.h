#pragma once

namespace voravelle {

// The switches of a build variant, as set in assets/Game/VoroVariables.json. The ids are indices into the
// lists of GameAssets.
struct VoroVariables {
  // Out of range means the first catalogue.
  int SnakeSkinSetID = 0;
  int BackgroundID = 0;
  int EggSkinSetID = 0;
  int AudioEggSkinSetID = 0;
  bool ShowPlayerNames = true;
};

}  // namespace voravelle
