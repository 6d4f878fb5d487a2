#pragma once
// TutorialResources: the scene singleton that holds the tutorial kit's shared pieces, the
// hand every presenter borrows and the free-standing text. The game has a single scene,
// so "kept across scene loads" comes down to living as long as the scene does.
//
// When it goes (the scene is torn down), the presenter facade forgets its active
// presenter, so a later scene starts with none.
//
// Editor fields: "_hand", "_text".

#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"
#include "tutorial/presenters/TutorialHandBehaviour.h"
#include "tutorial/presenters/TutorialTextBehaviour.h"

namespace Brisa::Tutorial {

class TutorialResources : public TillerUtils::Singleton<TutorialResources> {
public:
    TutorialHandBehaviour* Hand() const { return _hand.Get(); }
    TutorialTextBehaviour* Text() const { return _text.Get(); }

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<TutorialHandBehaviour> _hand;
    Platform::Ref<TutorialTextBehaviour> _text;
};

inline const Platform::ComponentType<TutorialResources> kTutorialResourcesComponentType{
    "TutorialResources"};

}  // namespace Brisa::Tutorial
