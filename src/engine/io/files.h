// Whole files. Safe from any thread. Failures are std::system_error, with the file's name in the message.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel::engine {

// Nothing when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Whatever happens, a crash or a full disk included, the file holds either its old or its new content.
// Waits for the disk, which takes milliseconds. The content goes through "<file>.tmp", so two threads must
// not write one file at once.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Renames a file that cannot be read to "<file>.damaged" (then ".damaged2", ...), and logs an error that
// names both and gives `reason`. Returns false when the file is still in its place, and must be left alone.
bool SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace vantorel::engine
