// Fuzz target: a template file. Any text must load or fail with a message; a template that
// loads is instantiated into a scene with every engine system the game has and the player
// data loaded (as the game always has it), played for a few frames and destroyed.

#include "fuzz/FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Fuzz {

int TemplateLoad(const std::uint8_t* data, std::size_t size) {
    Platform::Rand::Seed(7);
    RunInGameEngine("template-data", BRISA_ASSETS_DIR, [&](Platform::Engine& engine) {
        // As at every start, the player data is loaded before any game object exists.
        MorStats::PlayerStats::Initialize(Game::PlayerData::Stats());
        Platform::GameObject* prefab =
            Platform::Resources::LoadTemplateFromText("Fuzz/Input.json", AsText(data, size));
        if (!prefab)
            return;
        Platform::GameObject& copy = Platform::Instantiate(*prefab);
        engine.StepFrames(3, 1.0f / 60.0f);
        Platform::Destroy(copy);
        engine.Step(1.0f / 60.0f);
    });
    return 0;
}

}  // namespace Brisa::Fuzz

BRISA_FUZZ_ENTRY(Brisa::Fuzz::TemplateLoad)
