// How a save class is declared. It is a plain struct: the initialisers of its fields give the values that
// hold until something has been stored, and Definition() lists the fields that are stored.
//
//   struct AdManagerSave {
//     int InterstitialCount = engine::Preferences::GetInt("InterstitialCount");
//
//     static SaveDefinition Definition() {
//       return {"Vantorel.ZividiruvAVE.Core.Ads.AdManagerSave",
//               SaveFieldType::Synced,
//               {{"InterstitialCount", &AdManagerSave::InterstitialCount}}};
//     }
//   };
//
// A member function `void OnRestored()`, when there is one, is called after the synced copy has replaced
// the values.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/save/saved_text.h"

namespace vantorel::sdk {

// Every stored member is in the local record; a synced one is in the synced record as well.
enum class SaveFieldType { Local = 0, Synced = 1 };

struct SaveMember {
  // `ownKind` overrides the kind of the class.
  template <class Save, class Value>
  SaveMember(std::string storedKey, Value Save::*field, std::optional<SaveFieldType> ownKind = {})
      : key(std::move(storedKey)),
        kind(ownKind),
        toText([field](const void* save) { return ToSavedText(static_cast<const Save*>(save)->*field); }),
        fromText([field](void* save, std::string_view text) {
          FromSavedText(text, static_cast<Save*>(save)->*field);
        }) {}

  std::string key;
  std::optional<SaveFieldType> kind;
  std::function<std::string(const void*)> toText;
  std::function<void(void*, std::string_view)> fromText;
};

struct SaveDefinition {
  // Part of the record's key: changing it loses what installs have stored.
  std::string name;
  SaveFieldType kind = SaveFieldType::Local;
  std::vector<SaveMember> members;
  // Takes the place of `name` in the record's key.
  std::string customKeyName;
  // Empty for the default store.
  std::string databaseName;
};

// A save class, for code that does not know its type. There is one for each class, so addresses compare.
struct SaveType {
  template <class Save>
  static const SaveType& Of() {
    static const SaveType type{Save::Definition(), [] { return std::shared_ptr<void>(new Save()); },
                               RestoreHook<Save>()};
    return type;
  }

  SaveDefinition definition;
  std::shared_ptr<void> (*create)();
  // Null when the class has no OnRestored.
  void (*onRestored)(void*);

 private:
  template <class Save>
  static auto RestoreHook() -> void (*)(void*) {
    if constexpr (requires(Save save) { save.OnRestored(); }) {
      return [](void* save) { static_cast<Save*>(save)->OnRestored(); };
    }
    return nullptr;
  }
};

using SaveTypes = std::vector<const SaveType*>;

template <class... Saves>
SaveTypes SaveTypesOf() {
  return {&SaveType::Of<Saves>()...};
}

}  // namespace vantorel::sdk
