// One encrypted database file of SavePref records. It is read whole when it is opened, which is also when
// damage shows. Not thread-safe.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "sdk/core/save/save_pref.h"

struct sqlite3;

namespace vantorel::sdk {

class SaveStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file is damaged or empty, or was written under another key.
class UnreadableStoreError : public SaveStoreError {
 public:
  using SaveStoreError::SaveStoreError;
};

class SaveStore {
 public:
  // Creates the file, and its folder, when they are missing. `key` is hexadecimal digits.
  SaveStore(const std::filesystem::path& file, const std::string& key);

  // Null when there is no such record.
  const SavePref* Find(const std::string& id) const;
  // Adds or replaces the record in one transaction, or throws and changes nothing. An unchanged record
  // costs no write.
  void Put(const SavePref& record);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  std::unique_ptr<sqlite3, Close> _database;
  std::map<std::string, SavePref> _records;
};

}  // namespace vantorel::sdk
