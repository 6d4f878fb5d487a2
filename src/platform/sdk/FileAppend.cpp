/*
 * Creates missing parent directories, appends the line and closes the file, turning the system
 * error of the first step that fails into text for the caller.
 */
#include "platform/sdk/FileAppend.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Platform {
namespace {

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

bool AppendLine(const std::filesystem::path& file, std::string_view line, std::string& error) {
    std::error_code code;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), code);
        // Directories that already exist are no error, so only the code is tested, not the call's
        // return value.
        if (code) {
            error = "cannot create " + file.parent_path().string() + ": " + code.message();
            return false;
        }
    }
    std::FILE* stream = std::fopen(file.c_str(), "ab");
    if (!stream) {
        error = "cannot open " + file.string() + ": " + ErrnoText();
        return false;
    }
    std::string text(line);
    text.push_back('\n');
    bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (!written)
        error = "cannot write " + file.string() + ": " + ErrnoText();
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here. The
    // close also runs after a failed write, whose error text is then kept.
    if (std::fclose(stream) != 0 && written) {
        error = "cannot close " + file.string() + ": " + ErrnoText();
        written = false;
    }
    return written;
}

}  // namespace Platform
