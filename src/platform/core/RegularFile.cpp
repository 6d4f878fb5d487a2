/*
 * Opens the path once and makes the later checks on that descriptor, so what was checked is also
 * what gets read, even if the path is replaced meanwhile. Problems travel as text: while `problem`
 * is empty the work goes on, and after a successful open every outcome passes the one close at the
 * end.
 */
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

std::string CannotRead(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

std::string TooLarge(std::uintmax_t size, std::size_t maxBytes) {
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
           " allowed";
}

}  // namespace

std::string ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                            std::string& bytes) {
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? kMissingFile : CannotRead(errno);
    struct stat info {};
    std::string problem;
    if (::fstat(fd, &info) != 0)
        problem = CannotRead(errno);
    else if (S_ISDIR(info.st_mode))
        problem = CannotRead(EISDIR);
    else if (!S_ISREG(info.st_mode))
        problem = "is not a regular file";
    else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        problem = TooLarge(static_cast<std::uintmax_t>(info.st_size), maxBytes);
    char buffer[65536];
    // The file can grow after fstat, so the limit is tested again for each chunk. Data is
    // appended, and what `bytes` already holds counts: with maxBytes 100 and 90 bytes held, a
    // chunk of 20 is refused as 110.
    while (problem.empty()) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            problem = CannotRead(errno);
        else if (count == 0)
            break;
        else if (bytes.size() + static_cast<std::size_t>(count) > maxBytes)
            problem = TooLarge(bytes.size() + static_cast<std::size_t>(count), maxBytes);
        else
            bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return problem;
}

}  // namespace Platform
