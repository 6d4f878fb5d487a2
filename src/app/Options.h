#pragma once
// Every command-line option of the executable, in one place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Brisa::App {

struct Options {
    bool headless = false;
    bool autoplay = false;
    int levels = 0;          // with autoplay: stop after N finished levels (0: play on)
    bool demo = false;       // the renderer's demo scene instead of the game
    bool fixedStep = false;  // windowed too: every frame advances 1/60 s, whatever it took
    int frames = -1;         // -1: run until quit
    std::optional<std::filesystem::path> dataDir;
    std::uint32_t seed = 20240307;
    std::filesystem::path assetsDir;  // empty: ./assets if there is one, else the source tree's
    std::optional<std::filesystem::path> screenshot;  // PNG of the last frame drawn
    float speed = 1.0f;                               // multiplies every frame's step
    bool reportFrameTimes = false;
    bool console = false;      // open the debug console at start
    bool checkAssets = false;  // check the data files instead of playing (AssetCheck.h)
    bool garage = false;       // open the garage once the first level has started
};

// Parses argv into `options`. Returns an exit code when the program should stop at once
// (0 after --help, non-zero after a bad option, with the message printed), else nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace Brisa::App
