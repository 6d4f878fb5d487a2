#pragma once
// Every command-line option of the executable, in one place.
//
// A value that cannot be used stops the program before anything starts, with one short
// line naming the option and what it expects, and a non-zero exit code:
//   --frames, --levels  a whole number from 0 to 2147483647
//   --seed              a whole number from 0 to 4294967295
//   --speed             a number above 0 and at most 1000 (a frame's step is capped at
//                       1/3 s anyway, so more would only hide a typing error); nan, inf
//                       and numbers beyond float range are refused
//   --data-dir          a non-empty path (an empty one would silently mean the default)
//   --levels            only with --autoplay, which is what stops after the levels
//   --console           not with --headless, which has no window to show it in
// An option whose value is missing ("--frames --headless") says that it needs a value
// instead of taking the next option as one.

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

constexpr float kMaxSpeed = 1000.0f;
constexpr int kDefaultHeadlessFrames = 300;
// An autoplayed level takes well under a minute of game time; past this it is stuck.
constexpr int kAutoplayFramesPerLevel = 3600;

// Parses argv into `options`. Returns an exit code when the program should stop at once
// (0 after --help, non-zero after a bad option, with the message printed), else nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

// How many frames a headless run may take: --frames when given; with --autoplay and
// --levels N, N × kAutoplayFramesPerLevel (worked out in 64 bits: any N fits); with
// --autoplay alone no limit (-1); otherwise kDefaultHeadlessFrames.
std::int64_t HeadlessFrameLimit(const Options& options);

}  // namespace Brisa::App
