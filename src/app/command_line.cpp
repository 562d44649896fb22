/*
 * Turns a command line into Options, runs the program with them, and maps each outcome to an exit
 * status. The flags' callbacks check their text and write straight into the options while parsing,
 * so the program's own function is called only once everything has been accepted. Failures leave
 * as exceptions and end as one line on the error stream.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/strings.h"

namespace voravelle {
namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;
constexpr engine::Vector2Int SmallestSize{320, 180};
constexpr int LargestSide = 8192;

engine::Vector2Int ParseSize(const std::string& text) {
  // \"1920x1080\" splits into two sides. A side that is no number becomes 0 and fails the lower
  // bound; \"1920\" or \"1x2x3\" fails on the count of sides.
  const std::vector<std::string> sides = engine::Split(text, 'x');
  const engine::Vector2Int size{engine::ParseInt(sides.front()).value_or(0),
                                engine::ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || size.x < SmallestSize.x || size.y < SmallestSize.y ||
      std::max(size.x, size.y) > LargestSide) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH from {0}x{1} to {2}x{2}, not \"{3}\"",
                                                     SmallestSize.x, SmallestSize.y, LargestSide, text));
  }
  return size;
}

uint64_t ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // The parse must also reach the end of the text: \"12a\" stops at the letter and is refused.
  // Empty text, \"-1\" and numbers beyond 64 bits come back as errors.
  if (const auto read = std::from_chars(text.data(), end, seed); read.ec != std::errc() || read.ptr != end) {
    throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 up, not \"{}\"", text));
  }
  return seed;
}

void DeclareFlags(CLI::App& parser, const Program& program, Options& options) {
  const auto addValue = [&](const char* flag, const char* type, const char* help,
                            const std::function<void(const std::string&)>& take) {
    parser.add_option_function<std::string>(flag, take, help)->type_name(type);
  };
  const auto addPath = [&](const char* flag, const char* type, const char* help,
                           std::filesystem::path& path) {
    // This callback runs during parsing, after DeclareFlags has returned, so it copies the flag's
    // pointer and refers to the path inside the caller's options.
    addValue(flag, type, help, [flag, &path](const std::string& text) {
      // An unset shell variable must not quietly mean the player's real data folder.
      if (text.empty()) throw CLI::ValidationError(flag, "expected a path");
      path = text;
    });
  };

  parser.set_version_flag("--version", fmt::format("{} {}", program.name, VORAVELLE_VERSION));
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  addValue("--size", "WxH", "The window's size (default 1280x720)",
           [&options](const std::string& text) { options.size = ParseSize(text); });
  addValue("--seed", "N", "Seed the game's random numbers",
           [&options](const std::string& text) { options.seed = ParseSeed(text); });
  addPath("--journal", "FILE", "Write every call that a stand-in gets to this file", options.journal);
  addPath("--data-dir", "DIR", "Keep saved data here (default: voravelle under the XDG data home)",
          options.dataDir);
  addPath("--settings", "FILE", "JSON to merge over assets/MarketingSettings.json", options.settings);
  addPath("--remote-config", "FILE", "A flat JSON object of remote keys to serve", options.remoteConfig);
  // A name without dashes makes this a positional argument.
  if (program.takesScript)
    addPath("script", "FILE", "The commands (default: standard input)", options.script);
  if (program.offersIntegrationCheck) {
    parser.add_flag("--integration-check", options.integrationCheck,
                    "Print what the installed modules find wrong in their settings, and quit without playing "
                    "(status 1 when one is an error)");
  }
}

int Fail(const Program& program, const std::exception& error, int status) {
  // Line breaks in the message become spaces, so that each failure stays on one line.
  fmt::print(stderr, "{}: {}\n", program.name, engine::ReplaceAll(error.what(), "\n", " "));
  return status;
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv,
               const std::function<int(const Options&)>& run) {
  // Must outlive the parsing, since the parser's callbacks hold references into it.
  Options options;
  CLI::App parser(program.description, program.name);
  DeclareFlags(parser, program, options);
  try {
    parser.parse(argc, argv);
    // Called inside the try block, so an exception from the program itself is reported too, with
    // status 1.
    return run(options);
  } catch (const CLI::Success& answer) {
    return parser.exit(answer);
  } catch (const CLI::ParseError& error) {
    // A refused value lands here: \"--size 10x10\" throws a ValidationError, which is a
    // ParseError, and gives status 2.
    return Fail(program, error, UsageStatus);
  } catch (const std::exception& error) {
    return Fail(program, error, FailureStatus);
  }
}

}  // namespace voravelle
