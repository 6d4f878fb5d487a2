/*
 * Draws level progress and two car icons from LevelExperienceController and ItemHolders. OnEnable
 * either draws at once or leaves a one-time handler waiting for the holders' tables, then
 * subscribes to the two change events; OnDisable removes all three subscriptions. DrawAll joins
 * the two drawing steps, and each of them reads the current state afresh and changes nothing when
 * its source is null.
 */
#include "progression/ExperienceUI.h"

#include "assembly/ItemHolders.h"
#include "platform/core/FieldVisitor.h"
#include "progression/LevelExperienceController.h"

namespace Brisa::Game {

void ExperienceUI::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_visuals", _visuals);
    Platform::Field(visitor, "_experienceFiller", _experienceFiller);
    Platform::Field(visitor, "_currentCarImage", _currentCarImage);
    Platform::Field(visitor, "_nextCarImage", _nextCarImage);
}

void ExperienceUI::OnEnable() {
    if (ItemHolders::Instance()->GetIsDictionariesInitialized()) {
        DrawAll();
    } else {
        _holdersToken = ItemHolders::InitializedDictionaries.Add([this] {
            ItemHolders::InitializedDictionaries.Remove(_holdersToken);
            _holdersToken = 0;
            DrawAll();
        });
    }
    SetVisualsActive(false);
    _experienceToken = LevelExperienceController::ExperienceChanged.Add([this] { DrawBar(); });
    _levelToken = LevelExperienceController::LevelChanged.Add([this](int) { DrawAll(); });
}

void ExperienceUI::OnDisable() {
    // The token is 0 here if the tables were ready on activation or the one-time handler has
    // already run.
    ItemHolders::InitializedDictionaries.Remove(_holdersToken);
    LevelExperienceController::ExperienceChanged.Remove(_experienceToken);
    LevelExperienceController::LevelChanged.Remove(_levelToken);
    _holdersToken = _experienceToken = _levelToken = 0;
}

void ExperienceUI::SetVisualsActive(bool isActive) {
    if (_visuals)
        _visuals->SetActive(isActive);
}

void ExperienceUI::DrawAll() {
    DrawIcons();
    DrawBar();
}

void ExperienceUI::DrawBar() {
    const LevelExperienceController* experience = LevelExperienceController::Instance();
    if (_experienceFiller && experience)
        _experienceFiller->SetFillAmount(experience->GetExperiencePercentage());
}

void ExperienceUI::DrawIcons() {
    const LevelExperienceController* experience = LevelExperienceController::Instance();
    const ItemHolders* holders = ItemHolders::Instance();
    if (!experience || !holders)
        return;
    const int level = experience->GetLevel();
    const CarHolderByLevel& cars = holders->CarHolder();
    if (_currentCarImage)
        _currentCarImage->SetSprite(cars.GetIconOfLevel(level));
    // At level 4 the images ask for icons 4 and 5. No upper bound is checked here, so
    // GetIconOfLevel has to accept one level past the top.
    if (_nextCarImage)
        _nextCarImage->SetSprite(cars.GetIconOfLevel(level + 1));
}

}  // namespace Brisa::Game
