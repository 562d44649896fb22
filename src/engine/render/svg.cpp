/*
 * Reads and edits SVG as plain text, without building a document. RootTag cuts out the opening
 * tag, Attribute finds values in it, and ReadShape checks them. Resize works out its insertion
 * place from the address of that tag, so RootTag must return a view into the caller's text, not a
 * copy.
 */
#include "engine/render/svg.h"

#include <initializer_list>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace vantorel::engine::svg {
namespace {

constexpr size_t None = std::string_view::npos;
constexpr size_t ColorLength = std::string_view("#rrggbb").size();

// The opening tag, without its closing bracket.
std::string_view RootTag(std::string_view text) {
  const size_t start = text.find("<svg");
  // When there is no root, start is npos and this search fails too, so one check covers both.
  const size_t end = text.find('>', start);
  if (end == None) return {};
  // Drops the slash of a self-closing tag, so that Resize inserts its attributes before it.
  return text.substr(start, end - start - (text[end - 1] == '/'));
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  while (true) {
    const size_t equals = tag.find('=');
    const size_t open = tag.find_first_of("\"'", equals);
    const size_t close = open == None ? None : tag.find(tag[open], open + 1);
    // A missing equals sign or quote carries npos through to here, which ends the search.
    if (close == None) return std::nullopt;
    const std::string_view before = Trim(tag.substr(0, equals));
    // Compares the whole last word before the equals sign: "<svg width" gives "width", and
    // "data-width" does not match it.
    if (before.substr(before.find_last_of(" \t\r\n") + 1) == name)
      return tag.substr(open + 1, close - open - 1);
    // Goes on behind the closing quote, so an equals sign inside a value is not taken for an
    // attribute.
    tag.remove_prefix(close + 1);
  }
}

// An attribute that is absent leaves the numbers as they are.
bool ReadNumbers(std::string_view tag, std::string_view name, std::initializer_list<float*> numbers) {
  const std::optional<std::string_view> value = Attribute(tag, name);
  if (!value) return true;
  std::istringstream words(ReplaceAll(*value, "px", ""));
  std::string word;
  for (float* number : numbers) {
    const std::optional<float> parsed = words >> word ? ParseFloat(word) : std::nullopt;
    // Earlier numbers may already be overwritten; ReadShape then discards the whole shape.
    if (!parsed) return false;
    *number = *parsed;
  }
  // Words left over are an error, such as a third number for the pivot.
  return !(words >> word);
}

}  // namespace

std::optional<Sprite::Shape> ReadShape(std::string_view text) {
  const std::string_view tag = RootTag(text);
  Sprite::Shape shape;
  SpriteBorder& border = shape.border;
  const bool readable =
      ReadNumbers(tag, "width", {&shape.size.x}) && ReadNumbers(tag, "height", {&shape.size.y}) &&
      ReadNumbers(tag, "data-pixels-per-unit", {&shape.pixelsPerUnit}) &&
      ReadNumbers(tag, "data-pivot", {&shape.pivot.x, &shape.pivot.y}) &&
      ReadNumbers(tag, "data-border", {&border.left, &border.bottom, &border.right, &border.top});
  // An absent width or height is still 0 and fails here.
  const bool positive = std::min({shape.size.x, shape.size.y, shape.pixelsPerUnit}) > 0;
  const bool borderFits = std::min({border.left, border.bottom, border.right, border.top}) >= 0 &&
                          border.left + border.right <= shape.size.x &&
                          border.bottom + border.top <= shape.size.y;
  return readable && positive && borderFits ? std::optional(shape) : std::nullopt;
}

std::string Recolor(std::string_view text, const Palette& palette) {
  std::string result;
  // Replacements go to the result and are not searched again, so a palette can swap two colors.
  for (size_t mark = text.find('#'); mark != None; mark = text.find('#')) {
    const std::string color = ToLower(text.substr(mark, ColorLength));
    const auto entry =
        std::ranges::find_if(palette, [&](const auto& pair) { return ToLower(pair.first) == color; });
    const bool replaced = color.size() == ColorLength && entry != palette.end();
    result += text.substr(0, mark);
    result += replaced ? entry->second : "#";
    // Without a match only the mark is passed, and the search resumes right behind it.
    text.remove_prefix(mark + (replaced ? ColorLength : 1));
  }
  return result += text;
}

std::string Resize(std::string_view text, Vector2Int size) {
  const std::string_view tag = RootTag(text);
  // Throws std::bad_optional_access when the text has no shape.
  const Vector2 nominal = ReadShape(text).value().size;
  // Without a view box, a new width and height would change the canvas but not scale the picture.
  const std::string ownView = fmt::format("0 0 {} {}", nominal.x, nominal.y);
  // Of two attributes with one name, the rasteriser takes the later.
  const std::string attributes =
      fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")", size.x, size.y,
                  Attribute(tag, "viewBox").value_or(ownView));
  return std::string(text).insert(tag.data() - text.data() + tag.size(), attributes);
}

}  // namespace vantorel::engine::svg
