// Text forms. All text is UTF-8, and no result depends on the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Takes one character off the front of `text`, which must not be empty. A byte that starts no valid
// sequence is taken alone and gives ReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
size_t CharacterCount(std::string_view text);
// The first `count` characters, or all there are.
std::string_view FirstCharacters(std::string_view text, size_t count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
// Whether the character has Unicode's White_Space property.
bool IsWhiteSpace(char32_t character);
// Without any of Unicode's white space at either end, the no-break spaces included: for what people type.
std::string_view TrimSpace(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one finite number that fits the type; white space around it and a leading plus
// sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vantorel::engine
