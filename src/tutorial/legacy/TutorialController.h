#pragma once
// The older tutorial kit's controller (Brisa::Game::Legacy::TutorialController; not the presenter
// facade of Brisa::Tutorial): a scene singleton that plays the per-gesture tutorial
// objects of `_tutorialDictionary`.
//
//   Play(type, onComplete, text, speedMultiplier)
//       refused with the error "There is a tutorial which is currently running!" while the
//       tutorial played last has not finished; a type without an entry gives the error
//       "There is not a tutorial with type: type" (the word itself) and changes nothing;
//       otherwise the tutorial becomes the active one and animates. onComplete is not used.
//   StopActiveTutorial()
//       finishes the active tutorial, or warns "There is not an active tutorial!".
//
// FakeCursor: an on-screen cursor for showing touches in recordings. While active it takes
// the clicked look while a finger is down and the other look otherwise, and moves to where
// the input reports the finger (every drag move and the release); the engine reports no
// pointer position between touches.
//
// Editor fields: TutorialController "_tutorialDictionary" ({"m_keys": [TutorialType
// numbers], "m_values": [tutorial objects]}); FakeCursor "_clickedCursor",
// "_nonClickedCursor".

#include <functional>
#include <string>

#include "framework/utils/SerializableDictionary.h"
#include "framework/utils/Singleton.h"
#include "framework/utils/Subscription.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "tutorial/legacy/Tutorial.h"
#include "tutorial/legacy/TutorialType.h"

namespace Brisa::Game::Legacy {

class TutorialController : public TillerUtils::Singleton<TutorialController> {
public:
    class TutorialDictionary
        : public TillerUtils::SerializableDictionary<TutorialType, Platform::Ref<Tutorial>> {};

    void Play(TutorialType type, std::function<void()> onComplete = {},
              const std::string& text = "", float speedMultiplier = 1.0f);
    void StopActiveTutorial();

    Tutorial* ActiveTutorial() const { return _activeTutorial.Get(); }
    TutorialDictionary& Tutorials() { return _tutorialDictionary; }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    TutorialDictionary _tutorialDictionary;
    Platform::Ref<Tutorial> _activeTutorial;
};

inline const Platform::ComponentType<TutorialController> kTutorialControllerComponentType{
    "TutorialController"};

class FakeCursor : public Platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void ShowPressed(bool pressed);
    void MoveTo(const Platform::Vector3& screenPosition);

    Platform::Ref<Platform::GameObject> _clickedCursor;
    Platform::Ref<Platform::GameObject> _nonClickedCursor;
    TillerUtils::Subscription _pointerDown;
    TillerUtils::Subscription _pointerUp;
    TillerUtils::Subscription _dragging;
};

inline const Platform::ComponentType<FakeCursor> kFakeCursorComponentType{"FakeCursor"};

}  // namespace Brisa::Game::Legacy
