#pragma once
// Reading a whole file that a player or a designer can replace with anything: only a
// regular file is read (a FIFO would block for ever, a device such as /dev/zero never
// end), and only up to a size limit.

#include <cstddef>
#include <filesystem>
#include <string>

namespace Platform {

// What ReadRegularFile returns when there is no file at the path.
inline constexpr const char* kMissingFile = "missing";

// Reads `file` into `bytes`. Returns "" on success, kMissingFile when there is nothing at
// the path (or a parent is not a directory), else why it cannot be used:
// "cannot be read: <reason>", "is not a regular file", or
// "is N bytes, more than the M allowed".
std::string ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                            std::string& bytes);

}  // namespace Platform
