/*
 * Turns the command line into an Options struct and works out the frame limit of a headless run.
 * Each validator looks at an option's raw text and returns either an empty string, which accepts
 * it, or the complaint to print. ParseOptions binds the fields to CLI11 and turns its exceptions
 * into an exit code.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include <CLI/CLI.hpp>

namespace Brisa::App {
namespace {

// "" when the word is a value; else the complaint, phrased after what `expects` says.
std::string MissingValue(const std::string& text) {
    // A dash followed by a letter or a second dash marks an option, so "-5" and a lone "-" pass as
    // values and are left to the caller's own check. The cast is needed because isalpha is
    // undefined for negative char values.
    const bool option = text.size() > 1 && text[0] == '-' &&
                        (text[1] == '-' || std::isalpha(static_cast<unsigned char>(text[1])));
    if (option)
        return "needs a value, not the option " + text;
    return {};
}

// CLI11's own range checks print the largest double in full (309 digits); these say what
// is expected in a few words and check the text itself, before it is converted.
CLI::Validator WholeNumber(std::uint64_t max) {
    const std::string expects = "expects a whole number from 0 to " + std::to_string(max);
    // The lambda captures by value because the validator outlives this call.
    return CLI::Validator(
        [max, expects](std::string& text) -> std::string {
            if (std::string missing = MissingValue(text); !missing.empty())
                return missing;
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            // from_chars takes no sign for an unsigned type, so "-5" and "+5" fail; "12x" fails
            // because parsing stops before the end. A number too large for 64 bits sets the error,
            // and a smaller one above the limit is caught by the last test.
            if (text.empty() || error != std::errc() || stop != end || value > max)
                return expects + ", not '" + text + "'";
            return {};
        },
        "0 to " + std::to_string(max));
}

CLI::Validator Speed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (std::string missing = MissingValue(text); !missing.empty())
                return missing;
            double value = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            // from_chars accepts "nan" and "inf" as doubles, hence the isfinite test; "2x" fails
            // because it is not read to the end.
            const bool usable = !text.empty() && error == std::errc() && stop == end &&
                                std::isfinite(value) && value > 0 && value <= kMaxSpeed;
            if (!usable)
                return "expects a number above 0 and at most 1000, not '" + text + "'";
            return {};
        },
        "above 0, at most 1000");
}

CLI::Validator NonEmptyPath(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            // Tested first because MissingValue lets an empty string through as a value.
            if (text.empty())
                return "expects " + what + ", not an empty value";
            return MissingValue(text);
        },
        "");
}

}  // namespace

// The fields are bound by reference, so an option that is not given leaves the default already in
// `options`.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    // --levels and --frames are stored in int, so the validator's 64-bit limit is set to what int
    // can hold.
    constexpr auto kIntMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    CLI::App cli{"Brisa - a casual 3D car game"};
    // This handle and the next are kept so that later options can name them in excludes() and
    // needs().
    CLI::Option* headless =
        cli.add_flag("--headless", options.headless,
                     "Run without a window: null backend, fixed time step, as fast as possible");
    CLI::Option* autoplay =
        cli.add_flag("--autoplay", options.autoplay,
                     "Let the game play itself through the same input a player uses");
    cli.add_option("--levels", options.levels,
                   "With --autoplay: stop after N finished levels (exit code 1 if not reached)")
        ->check(WholeNumber(kIntMax))
        ->needs(autoplay);
    cli.add_flag("--fixed-step", options.fixedStep,
                 "Advance every frame by 1/60 s even in a window (repeatable runs)");
    cli.add_flag("--demo", options.demo, "Show the renderer's demo scene instead of the game");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(WholeNumber(kIntMax));
    cli.add_option("--data-dir", options.dataDir,
                   "Where saved progress lives (default: $BRISA_DATA_DIR, else the XDG data "
                   "directory)")
        ->check(NonEmptyPath("a directory"));
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers")
        ->check(WholeNumber(std::numeric_limits<std::uint32_t>::max()));
    // This folder must exist already, whereas the data directory may be missing here because
    // BootGame creates it.
    cli.add_option("--assets", options.assetsDir, "Folder of the game's data files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot,
                   "Save the last frame drawn as a PNG file (needs a window)")
        ->check(NonEmptyPath("a file name"));
    cli.add_option("--speed", options.speed,
                   "Multiply every frame's time step by X (2 runs the game twice as fast)")
        ->check(Speed());
    cli.add_flag("--report-frame-times", options.reportFrameTimes,
                 "Print the median and 99th percentile of the frame times at exit");
    cli.add_flag("--console", options.console, "Open the debug options console at start")
        ->excludes(headless);
    cli.add_flag("--check-assets", options.checkAssets,
                 "Check every data file (and build every level) without playing; print each "
                 "problem and exit with 1 when there is any");
    cli.add_flag("--garage", options.garage,
                 "Open the garage (the merge table) once the first level has started");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help through the same exception type; exit() prints the matching text
        // and returns 0 for help, non-zero for an error.
        return cli.exit(error);
    }
    return std::nullopt;
}

std::int64_t HeadlessFrameLimit(const Options& options) {
    // Zero counts as given, so "--frames 0" yields a limit of 0; only the negative default falls
    // through.
    if (options.frames >= 0)
        return options.frames;
    // Three levels give 3 × 3600 = 10800 frames. Widening before the multiplication matters, since
    // int would overflow from 596524 levels on.
    if (options.autoplay && options.levels > 0)
        return std::int64_t{options.levels} * kAutoplayFramesPerLevel;
    // Autoplay with levels at 0 ends up here too and runs without a limit.
    return options.autoplay ? -1 : kDefaultHeadlessFrames;
}

}  // namespace Brisa::App
