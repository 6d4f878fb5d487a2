#pragma once
// Canvas: the root of a UI tree, drawn as a screen-space overlay on top of the 3D view.
// CanvasGroup: alpha, interactability and raycast blocking for a whole UI subtree.
//
// A root canvas (one with no canvas above it) covers the screen: its RectTransform is
// kept at the screen's size in reference units (screen size / Screen::UiScaleFactor()),
// centred on the screen and scaled by the factor, so one world unit below it is one
// screen pixel and layouts are written in reference pixels. The canvas takes that
// shape when it is enabled, and again whenever the UI is raycast or collected for
// drawing after the screen changed; SyncWithScreen does it on demand.
//
// Draw order (and so raycast order, from the top): canvases by their sorting order, then
// within a canvas depth-first in sibling order, later siblings and children over earlier
// ones. A nested canvas draws as part of its parent canvas unless it overrides sorting,
// in which case it is sorted among the root canvases by its own order. Equal orders keep
// the order in which the canvases are met in the scene. A disabled canvas hides its
// whole subtree, nested canvases included.
//
// Both need a RectTransform on their object (Ui::CreateCanvas makes one); a canvas on a
// plain Transform logs an error when enabled and draws nothing.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class RectTransform;

class Canvas : public Behaviour {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Only nested canvases use it; a root canvas always sorts by its own order.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }

    bool IsRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas& RootCanvas();
    // The order this canvas's content is sorted by: its own when it is a root or
    // overrides sorting, otherwise that of the canvas it draws with.
    int EffectiveSortingOrder() const;
    // Screen pixels per reference pixel.
    float ScaleFactor() const;
    RectTransform* GetRectTransform() const;

    // Fits a root canvas to the current screen (nested canvases are left alone).
    // Cheap when nothing changed.
    void SyncWithScreen();

    void OnEnable() override;
    // Editor fields: "sortingOrder", "overrideSorting".
    void Reflect(FieldVisitor& visitor) override;

private:
    Canvas* ParentCanvas() const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

inline const Platform::ComponentType<Canvas> kCanvasComponentType{"Canvas"};

// What the canvas groups above an object allow.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1. Alpha only fades drawing: a transparent group still takes raycasts
    // unless blocksRaycasts is off.
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // Stops the groups above this one from counting for its subtree.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The combined effect of the enabled groups on `object` and above it: alphas
    // multiply, the flags are all required, up to the first group that ignores its
    // parents.
    static CanvasGroupState Resolve(const GameObject& object);

    // Editor fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void Reflect(FieldVisitor& visitor) override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

inline const Platform::ComponentType<CanvasGroup> kCanvasGroupComponentType{"CanvasGroup"};

}  // namespace Platform
