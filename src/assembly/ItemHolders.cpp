/*
 * Loads the three model holders from data and prepares the two that need look-up tables.
 */
#include "assembly/ItemHolders.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void ItemHolders::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_carHolder", _carHolder);
    Platform::Field(visitor, "_weaponHolder", _weaponHolder);
    Platform::Field(visitor, "_dragCarHolder", _dragCarHolder);
}

void ItemHolders::OnSingletonAwake() {
    _carHolder.InitializeDictionaries();
    _weaponHolder.InitializeDictionaries();
    // Set before the event is raised, so an observer that asks during the call gets true.
    _initializedDictionaries = true;
    InitializedDictionaries.Invoke();
}

}  // namespace Brisa::Game
