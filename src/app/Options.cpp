#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace Brisa::App {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Brisa - a casual 3D car game"};
    cli.add_flag("--headless", options.headless,
                 "Run without a window: null backend, fixed time step, as fast as possible");
    cli.add_flag("--autoplay", options.autoplay,
                 "Let the game play itself through the same input a player uses");
    cli.add_option("--frames", options.frames, "Stop after N frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Where saved progress lives (default: $BRISA_DATA_DIR, else the XDG data "
                   "directory)");
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--assets", options.assetsDir, "Folder of the game's data files")
        ->check(CLI::ExistingDirectory);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace Brisa::App
