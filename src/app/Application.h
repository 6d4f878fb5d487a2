#pragma once

namespace Brisa::App {

// Parses the command line, builds the engine with the chosen backend and runs the game.
// Returns the process exit code.
int RunApplication(int argc, char** argv);

}  // namespace Brisa::App
