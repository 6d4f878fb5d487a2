#pragma once
// A private directory in the system's temp directory, removed with everything in it when
// the object goes. For benches and tests that write real files.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Bench {

class BenchDir {
public:
    // `prefix` names the directory ("brisa-game-bench" gives /tmp/brisa-game-bench-XXXXXX).
    explicit BenchDir(const std::string& prefix) {
        std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
        _path =
            ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~BenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Bench
