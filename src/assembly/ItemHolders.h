#pragma once
// The scene singleton that keeps the car, weapon and drag-car model holders. Editor
// fields "_carHolder", "_weaponHolder" (each {"_itemGroups": [...]}, see HolderByLevel.h)
// and "_dragCarHolder" (see DragCarHolderByLevel.h).
//
// At its creation it builds the look-up tables of the car holder, then of the weapon
// holder, takes in the drag-car dictionary, marks itself initialised and raises
// InitializedDictionaries once; observers may use every look-up inside the call. A holder
// whose content is faulty logs its errors and keeps what it could build, and the creation
// goes on, so the notification comes in every case.
//
// A component that needs icons during its own start-up asks GetIsDictionariesInitialized
// first and, when the tables are not ready, subscribes to InitializedDictionaries
// (and unsubscribes when it is called).

#include "assembly/DragCarHolderByLevel.h"
#include "assembly/HolderByLevel.h"
#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class ItemHolders : public TillerUtils::Singleton<ItemHolders> {
public:
    static inline TillerUtils::Event<> InitializedDictionaries;

    const CarHolderByLevel& CarHolder() const { return _carHolder; }
    const WeaponHolderByLevel& WeaponHolder() const { return _weaponHolder; }
    const DragCarHolderByLevel& DragCarHolder() const { return _dragCarHolder; }
    bool GetIsDictionariesInitialized() const { return _initializedDictionaries; }

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnSingletonAwake() override;

private:
    CarHolderByLevel _carHolder;
    WeaponHolderByLevel _weaponHolder;
    DragCarHolderByLevel _dragCarHolder;
    bool _initializedDictionaries = false;
};

inline const Platform::ComponentType<ItemHolders> kItemHoldersComponentType{"ItemHolders"};

}  // namespace Brisa::Game
