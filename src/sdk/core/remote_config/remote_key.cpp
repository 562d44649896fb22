/*
 * Writes checked values into the remote fields, finds keys by name and restores defaults.
 */
#include "sdk/core/remote_config/remote_key.h"

#include <algorithm>

namespace vantorel::sdk {

bool RemoteKey::Set(const RemoteValue& value) const {
  // The type is compared first, because the check unwraps the value with std::get, which throws on
  // another alternative. An int is refused for an int64_t field.
  if (value.index() != _default.index() || !_accepts(value)) return false;
  _write(value);
  return true;
}

const RemoteKey* RemoteConfigClass::Find(std::string_view name) const {
  const auto found = std::ranges::find(_keys, name, &RemoteKey::Name);
  return found == _keys.end() ? nullptr : &*found;
}

void RemoteConfigClass::ResetToDefaults() const {
  for (const RemoteKey& key : _keys) key.Reset();
}

}  // namespace vantorel::sdk
