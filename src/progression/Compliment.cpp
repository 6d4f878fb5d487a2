/*
 * Shows one random word at a time on a single shared label. ShootRandomWord cancels whatever is
 * running, stores the completion callback and builds a grow, hold and shrink sequence that ends in
 * OnWordGone, which runs the callback and hides the label.
 */
#include "progression/Compliment.h"

#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

using Platform::Tween;

Compliment::Compliment()
    : _successWords{"Great",    "Excellent", "Perfect", "Amazing",
                    "VeryGood", "Waouh!!",   "Success", "Awesome"} {}

void Compliment::Start() {
    if (Platform::Text* label = _successWord.Get())
        label->GetGameObject().SetActive(false);
}

void Compliment::ShootRandomWord(std::function<void()> onStartAction,
                                 std::function<void()> onCompleteAction) {
    Platform::Text* label = _successWord.Get();
    // A missing label also ends the call here, with neither callback run.
    if (!label || _successWords.empty())
        return;
    // The upper bound is the list's size, so eight words give indices 0 to 7.
    const int pick = Platform::Rand::Range(0, static_cast<int>(_successWords.size()));
    label->SetText(_successWords[pick]);
    Platform::Transform& word = label->GetTransform();
    word.SetLocalScale(Platform::Vector3(0.0f));
    label->GetGameObject().SetActive(true);
    _successWordTween.Kill();
    Tween::Kill(word);

    // This replaces the callback of a word that was cut short, so that earlier callback is never
    // run.
    _onComplete = std::move(onCompleteAction);
    auto grow = Tween::Scale(word, 1.0f, GrowTime).SetEase(Platform::Ease::OutBack);
    if (onStartAction)
        grow.OnStart(std::move(onStartAction));
    // The steps last 0.5, 1 and 0.5 s, so OnWordGone comes 2 s after the start.
    _successWordTween =
        Tween::Sequence()
            .Append(grow)
            .AppendInterval(HoldTime)
            .Append(Tween::Scale(word, 0.0f, ShrinkTime).SetEase(Platform::Ease::InBack))
            .AppendCallback([this] { OnWordGone(); });
    // Tying the sequence to the label's transform lets a kill by target reach it too.
    _successWordTween.SetTarget(word);
}

void Compliment::OnWordGone() {
    // The callback is moved out before it runs, so it is called once and the member is already
    // empty meanwhile.
    if (std::function<void()> done = std::exchange(_onComplete, nullptr))
        done();
    if (Platform::Text* label = _successWord.Get())
        label->GetGameObject().SetActive(false);
}

void Compliment::OnDestroy() {
    // The sequence's last step captures this, so it must not outlive the component. A pending
    // completion callback is not run.
    _successWordTween.Kill();
}

void Compliment::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_successWord", _successWord);
    Platform::Field(visitor, "_successWords", _successWords);
}

}  // namespace Brisa::Game
