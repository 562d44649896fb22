/*
 * Turns SVG text, encoded images and font glyphs into bitmaps, and measures glyphs in ems. Images
 * go through SDL_image and ToBitmap without a lock. The font methods hold _fontMutex while they
 * use the two shared faces: the main one, and a fallback for characters that it lacks. Measuring
 * reads the copy of a face that stays at MeasuringEm, and painting resizes the other copy.
 */
#include "engine/host/sdl_rasteriser.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/startup_error.h"
#include "engine/core/strings.h"
#include "engine/host/sdl.h"
#include "engine/render/rasteriser.h"

namespace vantorel::engine {
namespace {

namespace fs = std::filesystem;

// SDL measures in whole pixels, so measuring is done at a size at which they are fine enough.
constexpr int MeasuringEm = 1024;

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, std::string fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

fs::path FindFont(std::string_view fileName, std::string_view package) {
  std::vector<std::string> folders = Split(Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':');
  folders.push_back(Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share"));
  for (const fs::path folder : folders) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder / "fonts", fs::directory_options::skip_permission_denied,
                                           error);
    // A folder that is missing or fails midway sets the error and ends this loop, and the search
    // goes on in the next folder.
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->path().filename() == fileName) return entry->path();
    }
  }
  throw StartupError(fmt::format("The font {} is missing: install the package {}.", fileName, package));
}

class TtfLibrary {
 public:
  TtfLibrary() {
    if (TTF_Init() != 0) throw StartupError(fmt::format("Fonts cannot be loaded: {}.", TTF_GetError()));
  }
  ~TtfLibrary() { TTF_Quit(); }
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
};

// One font file, opened twice: changing a font's size throws away all that SDL has cached for it.
struct Face {
  using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  // Both copies open at MeasuringEm, but PaintGlyph resizes `painting`, so what is measured on
  // that one must not go through Ems.
  explicit Face(const fs::path& file) : measuring(Open(file)), painting(Open(file)) {}

  static FontPtr Open(const fs::path& file) {
    FontPtr font(TTF_OpenFont(file.c_str(), MeasuringEm), &TTF_CloseFont);
    if (!font)
      throw StartupError(fmt::format("The font {} cannot be read: {}.", file.string(), TTF_GetError()));
    // Hinting would fit outlines to the pixel grid differently at each size, and measures taken at
    // 1024 would not scale down to the painted size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

  FontPtr measuring;
  FontPtr painting;
};

struct PixelMetrics {
  PixelMetrics(TTF_Font* font, char32_t character) {
    TTF_GlyphMetrics32(font, character, &min.x, &max.x, &min.y, &max.y, &advance);
  }

  Vector2Int min{};
  Vector2Int max{};
  int advance = 0;
};

// From the pen's starting place, where SDL would count from ink that hangs over to the left of it.
int RightEnd(TTF_Font* font, std::initializer_list<char32_t> characters) {
  std::string text;
  for (const char32_t character : characters) AppendCharacter(text, character);
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  // With ink that starts at -40 and a width of 640, the end lies 640 - 40 = 600 from the pen.
  return width + std::min(0, PixelMetrics(font, *characters.begin()).min.x);
}

float Ems(int measured) { return static_cast<float>(measured) / MeasuringEm; }

class SdlRasteriser final : public Rasteriser {
 public:
  Bitmap PaintSvg(std::string_view svg) override {
    // The source points into the caller's bytes without copying them, so they must last until it
    // is closed. Empty input gives no source, and thus an empty bitmap.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return {};
    SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    return ToBitmap(std::move(surface));
  }

  Bitmap DecodeImage(std::string_view bytes) override {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    // Both tests put the source back where it was, so loading starts at the first byte. The 0
    // leaves closing the source to this method.
    const bool isKnown = IMG_isPNG(source) || IMG_isJPG(source);
    SdlPtr<SDL_Surface> surface(isKnown ? IMG_Load_RW(source, 0) : nullptr);
    SDL_RWclose(source);
    return ToBitmap(std::move(surface));
  }

  FontMetrics MeasureFont() override {
    const std::lock_guard lock(_fontMutex);
    TTF_Font* font = _main.measuring.get();
    // SDL gives the descent as a negative number: -256 becomes 0.25 em below the baseline.
    return {Ems(TTF_FontAscent(font)), Ems(-TTF_FontDescent(font)), Ems(PixelMetrics(font, U'H').max.y)};
  }

  GlyphMetrics MeasureGlyph(char32_t character) override {
    const std::lock_guard lock(_fontMutex);
    if (character < U' ') return {};
    const PixelMetrics metrics(FaceFor(character).measuring.get(), character);
    return {Ems(metrics.advance),
            {{Ems(metrics.min.x), Ems(metrics.min.y)}, {Ems(metrics.max.x), Ems(metrics.max.y)}}};
  }

  bool HasGlyph(char32_t character) override {
    const std::lock_guard lock(_fontMutex);
    return _main.Has(character) || _fallback.Has(character);
  }

  // These fonts keep their kerning where only the shaping of a whole text finds it.
  float MeasureKerning(char32_t left, char32_t right) override {
    const std::lock_guard lock(_fontMutex);
    const Face& face = FaceFor(left);
    // A pair is measured as one text in one font, so both characters must come from the same face,
    // and that face must really have them.
    if (left <= U' ' || right <= U' ' || &face != &FaceFor(right) || !face.Has(left) || !face.Has(right))
      return 0;
    TTF_Font* font = face.measuring.get();
    // What is left over is the kerning: with a pair that ends at 1140, an advance of 600 and a
    // right glyph that ends at 580, it is -40, or about -0.039 em.
    return Ems(RightEnd(font, {left, right}) - PixelMetrics(font, left).advance - RightEnd(font, {right}));
  }

  Bitmap PaintGlyph(const GlyphRequest& request) override {
    const std::lock_guard lock(_fontMutex);
    TTF_Font* font = FaceFor(request.character).painting.get();
    TTF_SetFontSize(font, request.emSize);
    const Bitmap line = ToBitmap(
        SdlPtr<SDL_Surface>(TTF_RenderGlyph32_Blended(font, request.character, {255, 255, 255, 255})));
    // SDL paints a whole line, and moves the pen in so far that no ink is lost.
    const PixelMetrics metrics(font, request.character);
    // With the pen at (5, 24), ink that starts at -2 and an ascent of 20 that is above the glyph's
    // top, the line's corner goes to (3, 4).
    const Vector2Int shift =
        request.pen - Vector2Int{std::max(0, -metrics.min.x), std::max(TTF_FontAscent(font), metrics.max.y)};

    Bitmap glyph(request.size);
    // Copies the overlap alone: with a shift of -1, column 0 takes the line's column 1, and ink
    // beyond the requested size is cut off.
    for (int y = std::max(0, shift.y); y < std::min(request.size.y, line.Size().y + shift.y); ++y) {
      for (int x = std::max(0, shift.x); x < std::min(request.size.x, line.Size().x + shift.x); ++x) {
        glyph.At(x, y) = line.At(x - shift.x, y - shift.y);
      }
    }
    return glyph;
  }

 private:
  // A character that neither has gets the fallback's sign for an unknown one.
  const Face& FaceFor(char32_t character) const { return _main.Has(character) ? _main : _fallback; }

  // One thread cannot lock a std::mutex twice, so the public methods lock it and FaceFor does not.
  std::mutex _fontMutex;
  // Comes before the faces: fonts must be opened after TTF_Init and closed before TTF_Quit.
  TtfLibrary _library;
  Face _main{FindFont("LeagueSpartan-Black.otf", "fonts-league-spartan")};
  Face _fallback{FindFont("Comfortaa-Bold.ttf", "fonts-comfortaa")};
};

}  // namespace

void InstallSdlRasteriser() {
  if (!Rasteriser::IsInstalled()) Rasteriser::Install(std::make_unique<SdlRasteriser>());
}

}  // namespace vantorel::engine
