#pragma once
// GameDebugOptions: the game's entries in the debug options console, under "Game":
//   TargetLevelNo (int)   the level LoadLevel goes to
//   LoadLevel             the running level is disposed and TargetLevelNo is loaded
//   coinAmount (int)      the amount AddCoin grants
//   AddCoin               EarnCurrency(coinAmount)
//   ResetPreferences      deletes every entry of the preference store (the values in
//                         memory stay until the next start; only stats changed later are
//                         written again)
//   ReloadLevel           LevelController::ReloadLevel (F5 in a window does the same)
//   LastReload (text)     what the last reload did, or why the level was not reloaded
// The container registers itself with the engine's console model when the component is
// created (nothing happens in an engine without one) and leaves it when destroyed.
//
// Editor fields: "TargetLevelNo" (1 by default), "coinAmount" (1000 by default).

#include "platform/core/Component.h"
#include "platform/debug/DebugOptions.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class GameDebugOptions : public Platform::Behaviour {
public:
    static constexpr const char* Category = "Game";

    int TargetLevelNo = 1;
    int coinAmount = 1000;

    void LoadLevel();
    void AddCoin();
    void ResetPreferences();
    void ReloadLevel();

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::DebugOptionContainer _options;
};

inline const Platform::ComponentType<GameDebugOptions> kGameDebugOptionsComponentType{
    "GameDebugOptions"};

}  // namespace Brisa::Game
