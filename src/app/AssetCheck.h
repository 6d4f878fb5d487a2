#pragma once
// `brisa --check-assets [--assets D]`: checks the game's data files without playing them.
//
// Every .json file under the assets folder is loaded for what it is: an object with a
// "name" is a template or scene (built with every instance it holds and every file it
// refers to), an object with a "type" a data asset. Each level template (under Levels/)
// is then built as a copy in a scratch scene that never runs, as the level controller
// would build it, and must have a LevelBehaviour on its root. A LevelController found in
// any template (the game scene's) must name only levels whose files exist, and every
// model a MeshRenderer names ("meshFile") must load.
//
// Each problem is one line that says where it is (file, object path, component, field)
// and what is wrong, as the loaders word it; errors and warnings that the engine logs
// while checking count as problems too. A template that is broken makes every file that
// instances it or refers to it broken as well, and each of them says so. Files are
// checked in path order, each once.

#include <filesystem>
#include <string>
#include <vector>

namespace Brisa::App {

struct AssetCheckReport {
    int filesChecked = 0;
    std::vector<std::string> problems;  // one a line
};

// Runs in an
// engine of its own, which it makes current for the duration of the check.
AssetCheckReport CheckAssets(const std::filesystem::path& assetsDir);

// Prints every problem and a closing summary; 0 when there is none, else 1.
int RunAssetCheck(const std::filesystem::path& assetsDir);

}  // namespace Brisa::App
