/*
 * Turns enumeration values into names and back by a linear search of a small table, which Append
 * fills one member at a time from the text of a macro's arguments.
 */
#include "sdk/core/text/enum_names.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace vantorel::sdk {

std::string EnumNames::NameOf(int value) const {
  const auto found = std::ranges::find(_members, value, &Member::value);
  // When two members share a value, the one listed first gives the name.
  return found == _members.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(_members, name, &Member::name);
  return found == _members.end() ? std::nullopt : std::optional(found->value);
}

// Takes the first name and moves the caller's view past its comma. "Banner, Rewarded" stores
// "Banner" and leaves " Rewarded", whose space the next call trims. The last name has no comma, so
// the whole rest is taken.
void EnumNames::Append(int value, std::string_view& remainingNames) {
  const size_t comma = remainingNames.find(',');
  _members.push_back({value, std::string(engine::Trim(remainingNames.substr(0, comma)))});
  if (comma != std::string_view::npos) remainingNames.remove_prefix(comma + 1);
}

}  // namespace vantorel::sdk
