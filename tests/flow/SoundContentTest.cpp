// The game's sounds as shipped: every sound hook of the game scene and of the templates
// names a clip that exists and decodes, every button of the scene sounds its presses, and
// the clips keep to their loudness and length budgets.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/WavDecoder.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = BRISA_ASSETS_DIR;

// The fields through which content names a sound: the hooks of the damage model and of
// views (clip paths), audio sources' clips, and the sound cues of feedback views (records
// whose "clip" names the sound). Besides these, any text of any field that starts with
// "Sounds/" is a sound hook, whatever the component calls it.
const std::set<std::string> kClipFields = {"_hitAudio", "_deathSound", "OpeningAudioClip",
                                           "ClosingAudioClip"};
// Component types that play sound cues, with the cue fields each must have set.
const std::map<std::string, std::vector<std::string>> kCueFields = {
    {"SpawnFeedback", {"_sound"}},
    {"DeathFeedback", {"_sound"}},
    {"GatePassFeedback", {"_goodSound", "_badSound"}},
    {"RunnerSounds", {"_music", "_levelWon", "_levelLost"}},
    {"ButtonSound", {"_click"}},
    {"UpgradeButtonFeedback", {"_refusedSound", "_purchaseSound"}},
    {"GateView", {"_hitSound"}},
    {"GateViewWithSetChange", {"_hitSound"}},
    {"WeaponGateView", {"_hitSound"}},
    {"EnemyView", {"_hitSound"}},
    {"EnemyObstacleView", {"_hitSound"}},
};

json ReadContent(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    for (std::string line; std::getline(in, line);) {
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") != 0)
            text << line << '\n';
    }
    return json::parse(text.str());
}

std::vector<fs::path> ContentFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Hook {
    std::string where;  // file and component
    std::string clip;
};

// Every sound named anywhere in the content, and every cue field that a sound-playing
// component leaves unset.
struct SoundUse {
    std::vector<Hook> hooks;
    std::vector<std::string> unsetCues;
    std::vector<std::string> silentButtons;
};

// Any text of a field, however deep, that names a path under Sounds/: a hook by whatever
// name a component gives it.
void CollectSoundPaths(const json& value, const std::string& where, SoundUse& use) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.rfind("Sounds/", 0) == 0)
            use.hooks.push_back({where, text});
    } else if (value.is_structured()) {
        for (const auto& [name, inner] : value.items())
            CollectSoundPaths(inner, where + "." + name, use);
    }
}

void CollectComponent(const json& component, const std::string& where, SoundUse& use) {
    const std::string type = component.value("type", "");
    const json fields = component.value("fields", json::object());
    for (const auto& [name, value] : fields.items()) {
        bool clipField = kClipFields.count(name) || (type == "AudioSource" && name == "clip");
        if (clipField && value.is_string() && !value.get<std::string>().empty() &&
            value.get<std::string>().rfind("Sounds/", 0) != 0)
            use.hooks.push_back({where + " " + type + "." + name, value.get<std::string>()});
    }
    CollectSoundPaths(fields, where + " " + type, use);
    if (auto cues = kCueFields.find(type); cues != kCueFields.end()) {
        for (const std::string& cue : cues->second) {
            const std::string clip = fields.contains(cue) ? fields[cue].value("clip", "") : "";
            if (clip.empty())
                use.unsetCues.push_back(where + " " + type + "." + cue);
            else if (clip.rfind("Sounds/", 0) != 0)  // the others are collected above
                use.hooks.push_back({where + " " + type + "." + cue, clip});
        }
    }
}

void CollectObject(const json& object, const std::string& where, SoundUse& use) {
    bool button = false, sounded = false;
    for (const json& component : object.value("components", json::array())) {
        CollectComponent(component, where + "/" + object.value("name", "?"), use);
        const std::string type = component.value("type", "");
        button |= type == "Button";
        sounded |= type == "ButtonSound" || type == "UpgradeButtonFeedback";
    }
    if (button && !sounded)
        use.silentButtons.push_back(where + "/" + object.value("name", "?"));
    for (const json& child : object.value("children", json::array()))
        CollectObject(child, where + "/" + object.value("name", "?"), use);
}

SoundUse CollectShippedContent() {
    SoundUse use;
    for (const fs::path& file : ContentFiles()) {
        json content = ReadContent(file);
        if (content.contains("name"))  // a scene or template (data assets have a "type")
            CollectObject(content, fs::relative(file, kAssets).string() + ":", use);
    }
    return use;
}

fs::path ClipFile(const std::string& clip) {
    fs::path file = kAssets / clip;
    return file.extension() == ".wav" ? file : fs::path(file.string() + ".wav");
}

struct ClipStats {
    float seconds = 0;
    float peak = 0;  // 0 … 1 of full scale
};

ClipStats Measure(const fs::path& file) {
    Platform::ScopedLogCapture log;
    auto clip = Platform::LoadWavFile(file);
    ClipStats stats;
    if (!clip)
        return stats;
    stats.seconds = clip->length();
    for (std::int16_t sample : clip->Samples())
        stats.peak = std::max(stats.peak, std::abs(sample) / 32768.0f);
    return stats;
}

}  // namespace

TEST(SoundContent, EverySoundHookOfTheSceneAndTemplatesNamesAClipThatPlays) {
    SoundUse use = CollectShippedContent();
    ASSERT_GT(use.hooks.size(), 30u) << "the content names hardly any sound";
    std::set<std::string> checked;
    for (const Hook& hook : use.hooks) {
        SCOPED_TRACE(hook.where);
        if (!checked.insert(hook.clip).second)
            continue;
        const fs::path file = ClipFile(hook.clip);
        ASSERT_TRUE(fs::is_regular_file(file)) << hook.clip << " does not exist";
        EXPECT_GT(Measure(file).seconds, 0.0f) << hook.clip << " does not decode";
    }
    for (const std::string& cue : use.unsetCues)
        ADD_FAILURE() << "a sound cue without a clip: " << cue;
    for (const std::string& button : use.silentButtons)
        ADD_FAILURE() << "a button without a press sound: " << button;
}

TEST(SoundContent, EachKindOfSoundKeepsItsLengthAndLoudness) {
    struct Budget {
        const char* clip;
        float maxSeconds;
        float maxPeak;
    };
    // Clicks under 80 ms, hits and shots under 200 ms, jingles under 1.5 s; effects peak at
    // about -6 dBFS, the loops that play under them lower.
    const Budget budgets[] = {
        {"ButtonClick", 0.08f, 0.51f},   {"CoinsCounted", 0.08f, 0.51f},
        {"Shoot", 0.2f, 0.51f},          {"Hit", 0.2f, 0.51f},
        {"CountdownTick", 0.2f, 0.51f},  {"NotEnoughCoins", 0.25f, 0.51f},
        {"CoinPickup", 0.2f, 0.51f},     {"ShiftEarly", 0.3f, 0.51f},
        {"ShiftLate", 0.3f, 0.51f},      {"ShiftBad", 0.3f, 0.51f},
        {"ShiftPerfect", 0.5f, 0.51f},   {"CountdownGo", 0.5f, 0.51f},
        {"GateGood", 0.5f, 0.51f},       {"GateBad", 0.5f, 0.51f},
        {"BlockDestroyed", 0.5f, 0.51f}, {"EnemyDestroyed", 0.5f, 0.51f},
        {"LockBroken", 0.5f, 0.51f},     {"Purchase", 1.5f, 0.51f},
        {"Claim", 1.5f, 0.51f},          {"LevelFinished", 1.5f, 0.51f},
        {"LevelFailed", 1.5f, 0.51f},    {"EngineLoop", 2.0f, 0.36f},
        {"MenuMusic", 16.0f, 0.36f},
    };
    for (const Budget& budget : budgets) {
        SCOPED_TRACE(budget.clip);
        ClipStats stats = Measure(kAssets / "Sounds" / (std::string(budget.clip) + ".wav"));
        EXPECT_GT(stats.seconds, 0.0f);
        EXPECT_LE(stats.seconds, budget.maxSeconds);
        EXPECT_LE(stats.peak, budget.maxPeak);
        EXPECT_GE(stats.peak, budget.maxPeak * 0.6f) << "far quieter than its kind";
    }
}
