#pragma once
// The garage: where the player's merge table lives, reached from the start screen of a
// runner level and left again by its back button.
//
// GaragePanel is the "GaragePanel" content of the panel manager. While it is open its
// garage world (`_garageWorld`: the table, its cells, items and camera, placed far away
// from the tracks) is switched on, so its camera shows the table and its merge controller
// takes drags; closing the panel switches the world off again. The back button changes the
// panel back to "InGamePanel", where the run is still waiting for its first tap.
// The start screen's prompts that live outside the panels (the tap-to-start prompt, the
// tutorial hand and its text) would show through the garage: the canvas groups in
// `_coveredWhileOpen` are made invisible and let raycasts through while the panel is open,
// and get their alpha and raycast flag back when it closes. Their objects stay active, so
// the routines that animate them keep running and resume where they are.
// OpenAtNextLevelStart() opens the garage once the next level has started (the app's
// --garage option, for screenshots and demos).
//
// GarageButton, on the in-game panel, opens the garage. It shows its `_button` only on the
// start screen of a runner level: while the run waits for its first tap (not in a drag
// race, not once the car drives).
//
// MergeTableTouch sits on a full-screen transparent image behind the garage panel's
// buttons and hands the drags that land on it to the InputController (DragBegin, Dragging,
// DragEnd), where the merge controller hears them. It passes no pointer-down: a tap in the
// garage must not start the run waiting behind it.
//
// Editor fields: GaragePanel "_garageWorld", "_backButton", "_coveredWhileOpen"; GarageButton
// "_button".

#include <vector>
#include "framework/utils/Event.h"
#include "navigation/PanelView.h"
#include "platform/resources/ComponentRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Brisa::Merge {

class GaragePanel : public TillerNavigation::PanelView {
public:
    static constexpr const char* ContentType = "GaragePanel";

    static void OpenAtNextLevelStart();
    void Back();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::GameObject> _garageWorld;
    void CoverPrompts();
    void UncoverPrompts();

    Platform::Ref<Platform::Button> _backButton;
    Platform::ListenerId _backListener = 0;
    std::vector<Platform::Ref<Platform::CanvasGroup>> _coveredWhileOpen;
    struct CoveredState {
        Platform::Ref<Platform::CanvasGroup> group;
        float alpha;
        bool blocksRaycasts;
    };
    std::vector<CoveredState> _covered;
};

inline const Platform::ComponentType<GaragePanel> kGaragePanelComponentType{"GaragePanel"};

class GarageButton : public Platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void SetShown(bool shown);
    static void OpenGarage();

    Platform::Ref<Platform::Button> _button;
    Platform::ListenerId _clickListener = 0;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _gameStartedToken = 0;
};

inline const Platform::ComponentType<GarageButton> kGarageButtonComponentType{"GarageButton"};

class MergeTableTouch : public Platform::Behaviour,
                        public Platform::IBeginDragHandler,
                        public Platform::IDragHandler,
                        public Platform::IEndDragHandler {
public:
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;
};

inline const Platform::ComponentType<MergeTableTouch> kMergeTableTouchComponentType{
    "MergeTableTouch"};

}  // namespace Brisa::Merge
