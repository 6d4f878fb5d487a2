#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace Brisa::App {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Brisa - a casual 3D car game"};
    cli.add_flag("--headless", options.headless,
                 "Run without a window: null backend, fixed time step, as fast as possible");
    cli.add_flag("--autoplay", options.autoplay,
                 "Let the game play itself through the same input a player uses");
    cli.add_option("--levels", options.levels,
                   "With --autoplay: stop after N finished levels (exit code 1 if not reached)")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--fixed-step", options.fixedStep,
                 "Advance every frame by 1/60 s even in a window (repeatable runs)");
    cli.add_flag("--demo", options.demo, "Show the renderer's demo scene instead of the game");
    cli.add_option("--frames", options.frames, "Stop after N frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Where saved progress lives (default: $BRISA_DATA_DIR, else the XDG data "
                   "directory)");
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--assets", options.assetsDir, "Folder of the game's data files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot,
                   "Save the last frame drawn as a PNG file (needs a window)");
    cli.add_option("--speed", options.speed,
                   "Multiply every frame's time step by X (2 runs the game twice as fast)")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--report-frame-times", options.reportFrameTimes,
                 "Print the median and 99th percentile of the frame times at exit");
    cli.add_flag("--console", options.console, "Open the debug options console at start");
    cli.add_flag("--check-assets", options.checkAssets,
                 "Check every data file (and build every level) without playing; print each "
                 "problem and exit with 1 when there is any");
    cli.add_flag("--garage", options.garage,
                 "Open the garage (the merge table) once the first level has started");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace Brisa::App
