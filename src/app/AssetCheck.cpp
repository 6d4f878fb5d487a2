/*
 * Loads the JSON files under an assets folder the way the game would and gathers what is wrong
 * with them as lines of text. Each file is sorted by its top-level keys into a hierarchy or a data
 * asset and loaded through the resource cache of a temporary engine. Hierarchies are then searched
 * for missing models and missing level files, and levels are also built once. Warnings and errors
 * logged meanwhile are added after the checker's own findings. The resource root is global, so it
 * is switched for the check and put back afterwards.
 */
#include "app/AssetCheck.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/JsonParse.h"
#include "platform/resources/ResourceCache.h"
#include "platform/resources/Resources.h"

namespace Brisa::App {
namespace {

namespace fs = std::filesystem;
using Platform::GameObject;
using Platform::LoadResult;

// Compared with generic paths, which use forward slashes on every platform.
constexpr const char* kLevelsFolder = "Levels/";

// Resource paths ("Levels/Level_Avenue") of every .json file under `root`, sorted.
std::vector<std::string> JsonResources(const fs::path& root) {
    std::vector<std::string> paths;
    std::error_code error;
    // The walk uses the error_code forms, so a missing root gives an empty list, and an error part
    // way ends the walk with the paths found so far.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json")
            paths.push_back(fs::relative(it->path(), root).replace_extension().generic_string());
    }
    // Directory order is unspecified; sorting keeps the report in the same order from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

enum class FileKind { Hierarchy, DataAsset, Neither, Unreadable };

// Looks only at the top-level keys. "name" is tested first, so an object with both "name" and
// "type" counts as a hierarchy. Valid JSON that is not an object, such as an array, is Neither.
FileKind KindOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    nlohmann::json document;
    if (Platform::ParseJson(text.str(), document, true).Failed())
        return FileKind::Unreadable;  // the loader words the complaint
    if (document.is_object() && document.contains("name"))
        return FileKind::Hierarchy;
    if (document.is_object() && document.contains("type"))
        return FileKind::DataAsset;
    return FileKind::Neither;
}

// Splits a message so that each line becomes a problem of its own. Empty text adds nothing, which
// lets callers pass an error string without testing it first.
void AddLines(const std::string& text, std::vector<std::string>& out) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
}

// Climbs from the object towards the root, putting each name in front: a Wheel under Body gives
// "Body/Wheel". The root's own name is left out, so the root itself gives an empty path.
std::string PathInside(const GameObject& root, const GameObject& object) {
    std::string path;
    for (const Platform::Transform* at = &object.GetTransform(); at && at != &root.GetTransform();
         at = at->Parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path;
}

// Holds the state of one check run. It keeps a reference to the engine's resource cache, and its
// scratch scene uses the engine's routines, so the engine has to outlive it.
class Checker {
public:
    Checker(Platform::Engine& engine, const fs::path& root)
        : _root(root),
          _cache(Platform::ResourceCache::Of(engine)),
          _scratch(engine.GetRoutines()) {}

    void Check(const std::string& path) {
        const std::string file = path + ".json";
        switch (KindOf(_root / file)) {
            case FileKind::DataAsset:
                Report(_cache.AssetFor(path).error);
                break;
            case FileKind::Neither:
                _problems.push_back(file +
                                    ": not a template or scene (an object with a \"name\") "
                                    "nor a data asset (an object with a \"type\")");
                break;
            case FileKind::Hierarchy:
            // A file that did not parse takes the same way as a hierarchy, so that the error from
            // loading it is what gets reported.
            case FileKind::Unreadable:
                CheckHierarchy(path, file);
                break;
        }
    }

    // Moves the list out, so call it once, after the last Check.
    std::vector<std::string> TakeProblems() { return std::move(_problems); }

private:
    void Report(const std::string& error) { AddLines(error, _problems); }

    void CheckHierarchy(const std::string& path, const std::string& file) {
        LoadResult<GameObject> loaded = _cache.TemplateFor(path);
        // Without a loaded hierarchy there is nothing to search, so a failed load reports its
        // error and skips the later checks.
        if (!loaded.value) {
            Report(loaded.error);
            return;
        }
        if (path.starts_with(kLevelsFolder))
            BuildLevel(*loaded.value, file);
        CheckModels(*loaded.value, file);
        for (auto* controller : loaded.value->GetComponentsInChildren<Game::LevelController>(true))
            CheckLevelLists(*loaded.value, *controller, file);
    }

    // A renderer whose model cannot be loaded would draw its bare primitive instead, which
    // looks like a forgotten box rather than a fault: each one is a problem at its place
    // (the loader's own line says what is wrong with the file).
    void CheckModels(const GameObject& root, const std::string& file) {
        for (auto* renderer : root.GetComponentsInChildren<Platform::MeshRenderer>(true)) {
            const std::string& model = renderer->MeshFile();
            // An empty name is no fault: such a renderer is meant to draw its primitive. Only a
            // name that is given and does not load is reported.
            if (model.empty() || Platform::MeshAssets::Load(model))
                continue;
            _problems.push_back(
                file + ": " +
                Platform::ObjectPlace(PathInside(root, renderer->GetGameObject()), root.name()) +
                ": component \"MeshRenderer\": field \"meshFile\": no model " + model);
        }
    }

    // The copy the level controller would make, left asleep, then thrown away.
    void BuildLevel(GameObject& level, const std::string& file) {
        GameObject& copy = Platform::Detail::CloneHierarchy(level, _scratch, nullptr, level.name());
        // Looks at the root object alone; a LevelBehaviour further down does not count.
        if (!copy.GetComponent<Game::LevelBehaviour>())
            _problems.push_back(file + ": root object \"" + level.name() +
                                "\": a level needs a LevelBehaviour on its root");
        // The request only marks the copy, and ProcessDestroys carries it out. Doing both here
        // keeps copies from piling up in the scratch scene while the other levels are checked.
        _scratch.RequestDestroy(copy);
        _scratch.ProcessDestroys();
    }

    void CheckLevelLists(const GameObject& root, const Game::LevelController& controller,
                         const std::string& file) {
        const std::string place =
            file + ": " +
            Platform::ObjectPlace(PathInside(root, controller.GetGameObject()), root.name()) +
            ": component \"LevelController\": field ";
        // Only tests that each listed file exists. The position in the list goes into the message,
        // so a missing second entry is reported as "_levelList[1]".
        auto check = [&](const char* field, const char* prefix,
                         const std::vector<std::string>& names) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                const std::string level = prefix + names[i];
                if (!fs::is_regular_file(_root / (level + ".json")))
                    _problems.push_back(place + "\"" + field + "[" + std::to_string(i) +
                                        "]\": no level file " + level + ".json");
            }
        };
        check("_levelList", Game::LevelController::RunnerTemplatePrefix, controller.Levels());
        check("_dragLevelList", Game::LevelController::DragTemplatePrefix, controller.DragLevels());
    }

    fs::path _root;
    Platform::ResourceCache& _cache;
    // A scene apart from the engine's own, so copies of levels never mix with its objects.
    Platform::Scene _scratch;
    std::vector<std::string> _problems;
};

}  // namespace

AssetCheckReport CheckAssets(const fs::path& assetsDir) {
    // Copied before SetRoot replaces it, so that it can be restored at the end.
    const fs::path previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(assetsDir);
    AssetCheckReport report;
    {
        // Declared first in the block and so destroyed last: messages logged while the engine and
        // the checker are set up or torn down are captured too.
        Platform::ScopedLogCapture log;
        Platform::MeshAssets::Clear();  // every model is read afresh, its faults said again
        Platform::Engine engine;
        Checker checker(engine, assetsDir);
        for (const std::string& path : JsonResources(assetsDir)) {
            checker.Check(path);
            ++report.filesChecked;
        }
        // This assignment replaces the whole list, so it has to come before the log lines are
        // appended.
        report.problems = checker.TakeProblems();
        // Drops the models loaded during the check, so later code does not get them from the
        // cache.
        Platform::MeshAssets::Clear();
        for (const Platform::LogEntry& entry : log.Entries()) {
            // Plain log messages are skipped; anything of another type, such as a warning, counts
            // as a problem.
            if (entry.type != Platform::LogType::Log)
                AddLines(entry.message, report.problems);
        }
    }
    Platform::Resources::SetRoot(previousRoot);
    return report;
}

// Gives 0 only when the folder exists and no problem was found, so a script can rely on the exit
// code.
int RunAssetCheck(const fs::path& assetsDir) {
    std::error_code error;
    if (!fs::is_directory(assetsDir, error)) {
        std::printf("brisa: no assets folder at %s\n", assetsDir.string().c_str());
        return 1;
    }
    AssetCheckReport report = CheckAssets(assetsDir);
    for (const std::string& problem : report.problems)
        std::printf("%s\n", problem.c_str());
    if (report.problems.empty()) {
        std::printf("brisa: checked %d files under %s: no problems\n", report.filesChecked,
                    assetsDir.string().c_str());
        return 0;
    }
    // The total counts lines, not files: one message of three lines adds 3. The number of files
    // includes those that failed to load.
    std::printf("brisa: checked %d files under %s: %zu problems\n", report.filesChecked,
                assetsDir.string().c_str(), report.problems.size());
    return 1;
}

}  // namespace Brisa::App
