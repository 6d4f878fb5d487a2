/*
 * Offers level, coin and preference shortcuts as entries of the debug console. Awake describes the
 * entries once, and their callbacks then read and write this component's fields or call its
 * methods whenever the console uses them. The work itself is done by the level controller, the
 * player data and the preference store.
 */
#include "flow/level/GameDebugOptions.h"

#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void GameDebugOptions::Awake() {
    // The callbacks hold a pointer to this component, so the container must not be used after the
    // component is gone; being a member, it ends with it.
    _options.Category(Category)
        .Int(
            "TargetLevelNo", [this] { return TargetLevelNo; },
            [this](int value) { TargetLevelNo = value; })
        .Action("LoadLevel", [this] { LoadLevel(); })
        .Int(
            "coinAmount", [this] { return coinAmount; }, [this](int value) { coinAmount = value; })
        .Action("AddCoin", [this] { AddCoin(); })
        .Action("ResetPreferences", [this] { ResetPreferences(); })
        .Action("ReloadLevel", [this] { ReloadLevel(); })
        .Text("LastReload", [] {
            // The controller is looked up at each read, so the entry shows an empty text while
            // there is none and fills in later.
            LevelController* controller = LevelController::Instance();
            return controller ? controller->LastReloadMessage() : std::string();
        });
    if (Platform::DebugOptions* console = Platform::DebugOptions::Instance())
        console->Register(_options);
}

// The target is read when the action runs, so the last number entered counts, and the running
// level is disposed before the next one is loaded.
void GameDebugOptions::LoadLevel() {
    LevelController* controller = LevelController::Instance();
    controller->Dispose();
    controller->LoadLevel(TargetLevelNo);
}

void GameDebugOptions::AddCoin() {
    PlayerData::Instance().EarnCurrency(coinAmount);
}

void GameDebugOptions::ResetPreferences() {
    Platform::PlayerPrefs::DeleteAll();
}

void GameDebugOptions::ReloadLevel() {
    if (LevelController* controller = LevelController::Instance())
        controller->ReloadLevel();
}

void GameDebugOptions::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "TargetLevelNo", TargetLevelNo);
    Platform::Field(visitor, "coinAmount", coinAmount);
}

}  // namespace Brisa::Game
