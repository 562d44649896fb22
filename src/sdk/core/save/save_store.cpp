#include "sdk/core/save/save_store.h"

#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace vantorel::sdk {
namespace {

using Rows = std::vector<std::vector<std::string>>;

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  // A page that fails its authentication comes back as a plain SQLITE_ERROR.
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR) {
    throw UnreadableStoreError(sqlite3_errmsg(database));
  }
  throw SaveStoreError(sqlite3_errmsg(database));
}

Rows Run(sqlite3* database, const std::string& sql, std::initializer_list<std::string_view> arguments = {}) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) Fail(database);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

  int position = 0;
  for (const std::string_view argument : arguments) {
    sqlite3_bind_text(prepared, ++position, argument.data(), static_cast<int>(argument.size()),
                      SQLITE_STATIC);
  }
  Rows rows;
  int status = 0;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
      row.emplace_back(text ? text : "");
    }
  }
  if (status != SQLITE_DONE) Fail(database);
  return rows;
}

}  // namespace

void SaveStore::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveStore::SaveStore(const std::filesystem::path& file, const std::string& key) {
  if (key.empty() || key.find_first_not_of("0123456789abcdefABCDEF") != key.npos) {
    throw SaveStoreError("the encryption key is not hexadecimal digits");
  }
  std::filesystem::create_directories(file.parent_path());
  // The database would take an empty file for a new one, and its records would be lost without a word.
  if (std::error_code ignored; std::filesystem::file_size(file, ignored) == 0) {
    throw UnreadableStoreError("the file is empty");
  }
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  _database.reset(database);
  if (status != SQLITE_OK) Fail(database);

  // Plain SQLite would accept the key, and write plain text.
  if (Run(database, "PRAGMA cipher_version").empty()) throw SaveStoreError("the database cannot encrypt");
  Run(database, "PRAGMA key = '" + key + "'");
  // The key is random already, so stretching it would only slow the start.
  Run(database, "PRAGMA kdf_iter = 1");
  sqlite3_busy_timeout(database, 1000);
  Run(database, "PRAGMA journal_mode = WAL");
  Run(database, "PRAGMA synchronous = NORMAL");
  Run(database,
      "CREATE TABLE IF NOT EXISTS SavePref"
      " (_id TEXT PRIMARY KEY, owner_id TEXT NOT NULL, pref_dictionary TEXT NOT NULL)");

  if (Run(database, "PRAGMA integrity_check") != Rows{{"ok"}})
    throw UnreadableStoreError("the file is damaged");
  for (const auto& row : Run(database, "SELECT _id, owner_id, pref_dictionary FROM SavePref")) {
    try {
      _records[row[0]] = {row[0], row[1], nlohmann::json::parse(row[2]).get<PrefDictionary>()};
    } catch (const nlohmann::json::exception&) {
      throw UnreadableStoreError("a record is damaged");
    }
  }
}

const SavePref* SaveStore::Find(const std::string& id) const {
  const auto found = _records.find(id);
  return found == _records.end() ? nullptr : &found->second;
}

void SaveStore::Put(const SavePref& record) {
  if (const SavePref* stored = Find(record.ID); stored && *stored == record) return;
  const std::string dictionary = nlohmann::json(record.PrefDictionary).dump();
  Run(_database.get(), "INSERT OR REPLACE INTO SavePref VALUES (?, ?, ?)",
      {record.ID, record.OwnerID, dictionary});
  _records[record.ID] = record;
}

}  // namespace vantorel::sdk
