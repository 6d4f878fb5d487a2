#pragma once
// Compliment: a praise word that pops up over the game and goes again.
//
// On its first frame the word's label is hidden. ShootRandomWord(onStart, onComplete)
// picks a word uniformly from _successWords, writes it, sets the label's scale to 0 and
// shows it; the previous word's tweens, and every other tween on the label, are killed.
// The label then grows to scale 1 in 0.5 s (out-back; onStart runs as that starts), stays
// for 1 s, shrinks to 0 in 0.5 s (in-back), and at the end onComplete runs and the label
// hides. All of it runs on game time. Either callback may be empty.
//
// The word list starts with "Great", "Excellent", "Perfect", "Amazing", "VeryGood",
// "Waouh!!", "Success", "Awesome"; the scene may give another. An empty list shows
// nothing and runs no callback.
//
// In this game the in-game panel shoots a word when a runner level is won.
//
// Editor fields: "_successWord" (Text), "_successWords" (list of strings).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class Compliment : public Platform::Behaviour {
public:
    static constexpr float GrowTime = 0.5f;
    static constexpr float HoldTime = 1.0f;
    static constexpr float ShrinkTime = 0.5f;

    Compliment();

    void ShootRandomWord(std::function<void()> onStartAction,
                         std::function<void()> onCompleteAction);

    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnWordGone();

    Platform::Ref<Platform::Text> _successWord;
    std::vector<std::string> _successWords;
    Platform::SequenceHandle _successWordTween;
    std::function<void()> _onComplete;
};

inline const Platform::ComponentType<Compliment> kComplimentComponentType{"Compliment"};

}  // namespace Brisa::Game
