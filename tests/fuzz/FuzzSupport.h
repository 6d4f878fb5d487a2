#pragma once
// What the fuzz targets share. Each target is a plain function over one input, so that the
// normal test suite can replay the corpora through the same code; built as a libFuzzer
// binary (BRISA_FUZZ_TARGET), its file also defines LLVMFuzzerTestOneInput.
//
// A target reports a broken promise (a save that does not reload as it was saved, a clip
// whose samples do not match its shape) through FuzzCheck; crashes and sanitizer reports
// need nothing: they end the run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {
class Engine;
}

namespace Brisa::Fuzz {

// The four targets: each takes one input and returns 0 (libFuzzer's convention).
int SaveRoundTrip(const std::uint8_t* data, std::size_t size);
int TemplateLoad(const std::uint8_t* data, std::size_t size);
int DataAssetUse(const std::uint8_t* data, std::size_t size);
int WavDecode(const std::uint8_t* data, std::size_t size);

// Called when a check fails; by default prints the message and aborts, so libFuzzer keeps
// the input. The replay test installs one that records a test failure instead.
using FailureHandler = std::function<void(const std::string& message)>;
void SetFailureHandler(FailureHandler handler);
void FuzzCheck(bool condition, std::string_view message);

// A private scratch directory of this process, made on first use and kept for the run.
const std::filesystem::path& ScratchDirectory();

// Done once per process: printing of the log off (on with BRISA_FUZZ_LOG set, to see why
// an input fails), every component type named.
void PrepareProcess();

// Forgets the game's static state (stat registry, player data, keyed routines, the
// bootstrap's observer lists) so that every input starts as a fresh run would.
void ResetGameState();

// Runs `body` in a fresh engine with every system the game adds (its data in an emptied
// scratch folder `name`, its resources under `assetRoot`), then shuts the engine down;
// the game's static state is forgotten before and after.
void RunInGameEngine(std::string_view name, const std::filesystem::path& assetRoot,
                     const std::function<void(Platform::Engine&)>& body);

// Writes `text` to `file`, replacing it.
void WriteFile(const std::filesystem::path& file, std::string_view text);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Brisa::Fuzz

// The libFuzzer entry point of a target file.
#ifdef BRISA_FUZZ_TARGET
#define BRISA_FUZZ_ENTRY(target)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return target(data, size);                                                      \
    }
#else
#define BRISA_FUZZ_ENTRY(target)
#endif
