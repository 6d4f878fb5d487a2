#pragma once
// Appending one line of text to a local file: the only file writing the publisher SDK
// stand-in does (its analytics log).

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Appends `line` and a newline to `file`, creating the file and its missing parent
// directories first. The line is written with one call and the file is closed again, so
// an interrupted game leaves whole lines behind. On failure returns false and puts the
// reason in `error`; the file is left as the system left it.
bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error);

}  // namespace Platform
