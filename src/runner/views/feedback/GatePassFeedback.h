#pragma once
// GatePassFeedback: what the player sees and hears when the car drives through a gate — a
// pop of text over the car naming what it got ("+4 SPEED", "-2 SPEED", "WEAPON 3",
// "NEW CAR") and a good or bad sound.
//
// It listens to the gate on its object from creation to destruction (Awake / OnDestroy),
// not while enabled: the gate's own view hides the gate object in the same notification,
// and the pop must still come. On the gate's GateTriggered (a car gate: Triggered):
//   text   a weapon gate: "WEAPON " and the offered model number; a car gate:
//          `_statLabel`; any other gate: its amount with its sign, a space and
//          `_statLabel` ("+4 SPEED");
//   tone   good (amount ≥ 0, and always for weapon and car gates) or bad;
//   pop    `_popup` (a DamageNumber template, shown through the DamageNumberSpawner) at
//          `_popupHeight` above the object tagged "Player", travelling with it, in
//          `_goodColor` or `_badColor`; nothing when there is no template or no player;
//   sound  `_goodSound` or `_badSound`.
// A car gate triggers on every contact, so the car brushing it twice would say "NEW CAR"
// twice: while this gate's last pop still shows, a further pass neither pops nor sounds.
//
// Editor fields: "_popup" ({"template": ...}), "_statLabel", "_popupHeight" (3),
// "_goodColor", "_badColor", "_goodSound", "_badSound" (SoundCues).

#include <string>
#include <utility>

#include "flow/SoundCue.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/BaseGateBehavior.h"
#include "runner/controllers/gates/CarGate.h"
#include "runner/views/DamageNumber.h"

namespace Brisa::Runner {

class GatePassFeedback : public Platform::Behaviour {
public:
    // The text the pop shows for the gate as it is now.
    std::string GetPassText() const;
    bool IsGoodPass() const;
    void SetStatLabel(std::string label) { _statLabel = std::move(label); }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnPassed();
    void ShowPopup();

    Platform::Ref<Platform::GameObject> _popup;
    std::string _statLabel;
    float _popupHeight = 3.0f;
    Platform::Color _goodColor{0.45f, 0.75f, 1.0f, 1.0f};
    Platform::Color _badColor{1.0f, 0.62f, 0.2f, 1.0f};
    Game::SoundCue _goodSound;
    Game::SoundCue _badSound;

    Platform::Ref<DamageNumber> _lastPopup;
    Platform::Ref<BaseGateBehavior> _gate;
    Platform::Ref<CarGate> _carGate;
    TillerUtils::EventToken _passedToken = 0;
};

inline const Platform::ComponentType<GatePassFeedback> kGatePassFeedbackComponentType{
    "GatePassFeedback"};

}  // namespace Brisa::Runner
