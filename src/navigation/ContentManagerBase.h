#pragma once
// ContentManagerBase: the base of the panel, popup and overlay managers. It maps content
// types to the views of the scene, tracks the one active view and its parameters, and
// relays the active view's opening and closing to its own observer lists (each with the
// content type).
//
// Definitions: Variations maps a variation name to the definitions (content type → view)
// of that variation. The selected variation is always "Default"; the constructor starts
// it empty. Designers fill it in the scene file:
//     "Variations": {"m_keys": ["Default"],
//                    "m_values": [{"m_keys": ["InGamePanel"],
//                                  "m_values": [{"object": "Canvas/InGamePanel"}]}]}
// The views are object references, which the loader resolves after the whole file is
// read; the manager keeps what it read in a field of its own and builds Variations from
// it when it wakes (or when the definitions are first asked for), so the references land
// in storage that lives as long as the manager.
//
// Protocol:
//   Initialize(params)   null params or an undefined content type: Warning, null result,
//                        nothing raised. Otherwise raise Opening(type), make the view and
//                        parameters active, raise ActiveViewChanged(type), listen to the
//                        view's Opened and Closed, return the view. It neither closes nor
//                        checks a previous active view: the managers do that first.
//   the view's Opened  → ContentOpened: raise Opened(type), Info "Content Opened: <type>".
//   the view's Closed  → ContentClosed: clear the active view and parameters, raise
//                        Closed(type).
//   CloseAndDo(action)   with no active view the action runs at once; otherwise the view
//                        is closed and the action runs one physics time step of real time
//                        after it reported closed.
// The manager listens to one view at a time: making a view active (again) drops the
// listeners it had on any view, and a close drops both, so a view that never reported
// opened (panels) does not collect stale listeners.
//
// First frame (Start): every defined view's class is mapped to its content type for
// GetDefinition<T>(). A class defined twice keeps its first content type and logs a
// Warning; the rest of the step goes on.
//
// Failures are soft: Warnings through Log ("ContentManagerBase", threshold Info). Without
// a "Default" variation the Warning "Variation Default definitions does not exist.
// Fallback to Default." is logged and the definitions read empty.
//
// Editor fields: "Variations".

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/log/TilLog.h"
#include "framework/routines/CoroutineController.h"
#include "framework/utils/Event.h"
#include "framework/utils/SerializableDictionary.h"
#include "navigation/ContentBase.h"
#include "navigation/ContentParams.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace TillerNavigation {

// Content type → the view of the scene.
class ContentDefinitionDictionary
    : public TillerUtils::SerializableDictionary<std::string, Platform::Ref<ContentBase>> {};

class ContentManagerBase : public Platform::Behaviour {
public:
    // Variation name → definitions.
    class UiVariationsDictionary
        : public TillerUtils::SerializableDictionary<std::string, ContentDefinitionDictionary> {};

    static constexpr const char* DefaultVariation = "Default";

    UiVariationsDictionary Variations;
    ContentParamsPtr ActiveParams;
    Platform::Ref<ContentBase> ActiveView;

    TillerUtils::Event<std::string> Opening;
    TillerUtils::Event<std::string> Opened;
    TillerUtils::Event<std::string> Closing;
    TillerUtils::Event<std::string> Closed;
    TillerUtils::Event<std::string> ActiveViewChanged;

    TillerLog::TilLog Log{"ContentManagerBase", TillerLog::DebugLevels::Info};

    ContentManagerBase();
    ~ContentManagerBase() override;

    // The definitions of the selected variation.
    const ContentDefinitionDictionary& Definitions();
    // Adds a view at run time; an existing entry is kept (Warning).
    void AddDefinition(const std::string& contentType, ContentBase* content,
                       const std::string& variation = DefaultVariation);
    // The view whose class is T, or null (unknown class, or before the first frame).
    template <typename T>
    T* GetDefinition();

    virtual ContentBase* Initialize(ContentParamsPtr contentParams);
    // Raises Closing(type) when a view is active; the managers extend it.
    virtual void Close();
    void CloseAndDo(std::function<void()> onClosed);
    // UpdateContent(new ContentParams(contentType)).
    virtual void UpdateContent(const std::string& contentType);
    // Refreshes the active view in place when it has this content type (and so raises
    // Opening and ActiveViewChanged again).
    virtual void UpdateContent(ContentParamsPtr contentToBeUpdated);
    virtual void ContentOpened();
    virtual void ContentClosed(bool isSuccess);

    bool CompareActiveContentType(const std::string& contentType) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    // The defined view, or null when the type is not defined (no log line).
    ContentBase* FindDefinition(const std::string& contentType);

    // The queue-opening routine of the popup and overlay managers: started on the keyed
    // runner under its own name, replacing one still running; the handle reads empty once
    // it has ended.
    void StartQueueRoutine(Platform::Routine routine);
    void StopQueueRoutine();
    // Starts the routine `make` gives one real physics step from now, if this manager
    // still lives then.
    void StartQueueRoutineAfterPhysicsStep(std::function<Platform::Routine()> make);
    // For the queue routine: runs `action` at the end of the current frame unless the
    // routine has been stopped or replaced, or this manager destroyed, by then. The flag
    // turns true at that end of frame either way, for the routine to wait on with frame
    // waits (not WaitUntil: the runner re-yields a wait's predicate as a temporary, which
    // g++ 12 destroys twice when the predicate owns heap state).
    std::shared_ptr<bool> ActAtFrameEnd(std::function<void()> action);
    std::weak_ptr<TillerCoroutine::TilCoroutine> _queueRoutine;

private:
    std::string _queueRoutineKey;

    // The scene file's form of Variations, kept for the life of the manager.
    struct DefinitionsData {
        std::vector<std::string> m_keys;
        std::vector<Platform::Ref<ContentBase>> m_values;
        void Reflect(Platform::FieldVisitor& visitor);
    };
    struct VariationsData {
        std::vector<std::string> m_keys;
        std::vector<DefinitionsData> m_values;
        void Reflect(Platform::FieldVisitor& visitor);
    };

    void ApplyVariationsData();
    void ListenTo(ContentBase& view);
    void StopListening();
    void OnPreviousContentClosed();
    void RunAfterCloseAction();

    VariationsData _variationsData;
    bool _variationsDataPending = false;
    std::unordered_map<std::type_index, std::string> _typeDictionary;
    std::function<void()> _doAfterCloseAction;
    Platform::Ref<ContentBase> _listenedView;
    TillerUtils::EventToken _openedToken = 0;
    TillerUtils::EventToken _closedToken = 0;
    TillerUtils::EventToken _afterCloseToken = 0;
    ContentDefinitionDictionary _noDefinitions;
};

template <typename T>
T* ContentManagerBase::GetDefinition() {
    auto found = _typeDictionary.find(std::type_index(typeid(T)));
    if (found == _typeDictionary.end())
        return nullptr;
    return dynamic_cast<T*>(FindDefinition(found->second));
}

}  // namespace TillerNavigation
