/*
 * Decodes, trims, cuts and parses UTF-8 text. TakeCharacter and AppendCharacter convert between
 * bytes and code points; case mapping, counting and TrimSpace walk the text through TakeCharacter,
 * so they agree on what one character is, broken bytes included. Trim, Split and ReplaceAll
 * compare bytes directly. The number parsers share one template built on from_chars, which ignores
 * the locale.
 */
#include "engine/core/strings.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace vantorel::engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no leading plus, so one is removed. "+-5" keeps its plus and is refused
  // instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12px" ends before the p and is
  // refused. For floating types it also reads "inf" and "nan", which isfinite turns away.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Maps one code point to one code point, so a letter whose capital form is two letters, such as
// the German sharp s, cannot expand.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  // Created on the first call and kept for the life of the program; a system without C.UTF-8 falls
  // back to the plain C locale.
  static const locale_t Unicode = [] {
    const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  std::string result;
  while (!text.empty()) AppendCharacter(result, map(TakeCharacter(text), Unicode));
  return result;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The run of one bits in the lead gives the length: 0xE2 is 11100010, three ones, so two bytes
  // follow. A stray continuation byte has a single one, which gives 0 and is refused below.
  const size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return ReplacementCharacter;
  // The mask keeps the lead's payload bits. For 0xE2 0x82 0xAC it is 0x0F and leaves 2; the next
  // two bytes add six bits each, which makes 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return ReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses longer encodings than needed, such as 0xC0 0x80 for zero, as well as surrogates and
  // values beyond Unicode. The following bytes are removed only after this test, so a refusal uses
  // up one byte and decoding resumes at the next.
  if (character < Smallest[following] || character > 0x10FFFF || isSurrogate) return ReplacementCharacter;
  text.remove_prefix(following);
  return character;
}

// The reverse of TakeCharacter: 0x20AC needs two following bytes and is written as 0xE2 0x82 0xAC,
// highest bits first.
void AppendCharacter(std::string& text, char32_t character) {
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr uint8_t Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(Leads[following] | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

// The result is a view into the caller's text, cut where the walk stopped, so it never splits a
// valid sequence.
std::string_view FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }

std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsWhiteSpace(char32_t character) {
  return (character >= 0x09 && character <= 0x0D) || character == 0x20 || character == 0x85 ||
         character == 0xA0 || character == 0x1680 || (character >= 0x2000 && character <= 0x200A) ||
         character == 0x2028 || character == 0x2029 || character == 0x202F || character == 0x205F ||
         character == 0x3000;
}

std::string_view TrimSpace(std::string_view text) {
  // `rest` runs one character ahead, and `text` catches up only once that character has proved to
  // be white space.
  for (std::string_view rest = text; !rest.empty();) {
    if (!IsWhiteSpace(TakeCharacter(rest))) break;
    text = rest;
  }
  // From the end: a character is found by stepping back over its continuation bytes.
  while (!text.empty()) {
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<uint8_t>(text[start]) & 0xC0) == 0x80) --start;
    std::string_view last = text.substr(start);
    // The bytes from `start` must be exactly one character. In a space followed by a stray 0x80,
    // the step back lands on the space, and without the second test the stray byte would be cut
    // off with it.
    if (!IsWhiteSpace(TakeCharacter(last)) || !last.empty()) break;
    text.remove_suffix(text.size() - start);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // What remains after the last separator is added below the loop, so "a,,b" gives "a", "" and
  // "b", and an empty text gives one empty piece.
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece that equals the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at once without advancing, so it leaves the text as it is.
  // Inserted text is not searched again: replacing "a" with "aa" in "aa" gives "aaaa" and ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace vantorel::engine
