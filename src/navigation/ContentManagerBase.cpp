/*
 * Keeps one view active at a time and turns that view's own open and close reports into
 * manager-level events. Initialize looks the view up, makes it current and subscribes to it; the
 * view's reports then come back through ContentOpened and ContentClosed, and the latter empties
 * the active state again. Lookups first fold in any editor data that Reflect left pending. The
 * queue helpers at the end start, stop and track one keyed coroutine for derived managers.
 */
#include "navigation/ContentManagerBase.h"

#include "framework/routines/CoroutineController.h"
#include "framework/utils/TypeName.h"
#include "navigation/FrameEndActions.h"
#include "platform/core/FieldVisitor.h"

namespace TillerNavigation {

using TillerCoroutine::CoroutineController;

// An empty default entry lets Definitions and AddDefinition find the variation even when no editor
// data was loaded.
ContentManagerBase::ContentManagerBase() {
    Variations.Set(DefaultVariation, ContentDefinitionDictionary());
}

ContentManagerBase::~ContentManagerBase() {
    StopListening();
}

// ---- definitions ------------------------------------------------------------------------

const ContentDefinitionDictionary& ContentManagerBase::Definitions() {
    ApplyVariationsData();
    if (const ContentDefinitionDictionary* definitions = Variations.Find(DefaultVariation))
        return *definitions;
    Log.Warning(std::string("Variation ") + DefaultVariation +
                " definitions does not exist. Fallback to Default.");
    return _noDefinitions;
}

void ContentManagerBase::AddDefinition(const std::string& contentType, ContentBase* content,
                                       const std::string& variation) {
    // Pending editor data goes in first, because applying it later would overwrite Variations
    // along with the view added here.
    ApplyVariationsData();
    ContentDefinitionDictionary* definitions = Variations.Find(variation);
    if (!definitions) {
        Log.Warning("Variation " + variation + " does not exist. Adding new.");
        Variations.Set(variation, ContentDefinitionDictionary());
        // Set stores the dictionary inside Variations, so the pointer has to be fetched again
        // before use.
        definitions = Variations.Find(variation);
    }
    if (definitions->ContainsKey(contentType)) {
        Log.Warning(contentType + " alreadys EXISTS in definitions!");
        return;
    }
    definitions->Set(contentType, Platform::Ref<ContentBase>(content));
}

ContentBase* ContentManagerBase::FindDefinition(const std::string& contentType) {
    const Platform::Ref<ContentBase>* view = Definitions().Find(contentType);
    return view ? view->Get() : nullptr;
}

// ---- opening and closing ----------------------------------------------------------------

ContentBase* ContentManagerBase::Initialize(ContentParamsPtr contentParams) {
    if (!contentParams) {
        Log.Warning("Content Params could NOT be found!");
        return nullptr;
    }
    ContentBase* view = FindDefinition(contentParams->ContentType);
    if (!view) {
        Log.Warning("Content Definition could NOT be found!");
        return nullptr;
    }
    // Copied because the parameters are moved into ActiveParams before ActiveViewChanged needs the
    // type.
    const std::string contentType = contentParams->ContentType;
    // Handlers of Opening still see the previous ActiveView and ActiveParams; handlers of
    // ActiveViewChanged see the new ones.
    Opening.Invoke(contentType);
    ActiveParams = std::move(contentParams);
    ActiveView = view;
    ActiveViewChanged.Invoke(contentType);
    ListenTo(*view);
    return view;
}

// Only announces the closing. ActiveView stays set until the view reports closed and ContentClosed
// clears it.
void ContentManagerBase::Close() {
    if (ActiveView)
        Closing.Invoke(ActiveView->ContentType);
}

void ContentManagerBase::CloseAndDo(std::function<void()> onClosed) {
    if (!ActiveView) {
        if (onClosed)
            onClosed();
        return;
    }
    // One action is stored at a time: a second call before the close replaces it, while an empty
    // one leaves the stored action in place.
    if (onClosed)
        _doAfterCloseAction = std::move(onClosed);
    // Token 0 means not subscribed, so repeated calls share one listener. It is added before
    // Close, since an override may close the view at once and raise Closed during the call.
    if (_afterCloseToken == 0)
        _afterCloseToken = Closed.Add([this](const std::string&) { OnPreviousContentClosed(); });
    Close();
}

// Unsubscribes on the first close, so later closes do not schedule the action again. The reference
// captured below is tested after the wait, in case the manager was destroyed meanwhile.
void ContentManagerBase::OnPreviousContentClosed() {
    Closed.Remove(_afterCloseToken);
    _afterCloseToken = 0;
    Platform::Ref<ContentManagerBase> self(this);
    CoroutineController::DoAfterPhysicsStep(
        [self] {
            if (self)
                self->RunAfterCloseAction();
        },
        {}, true);
}

void ContentManagerBase::RunAfterCloseAction() {
    // The member is emptied before the call, so the action may itself use CloseAndDo without its
    // newly stored action being wiped.
    std::function<void()> action = std::move(_doAfterCloseAction);
    _doAfterCloseAction = nullptr;
    if (action)
        action();
}

void ContentManagerBase::UpdateContent(const std::string& contentType) {
    UpdateContent(std::make_shared<ContentParams>(contentType));
}

void ContentManagerBase::UpdateContent(ContentParamsPtr contentToBeUpdated) {
    if (!ActiveView || !contentToBeUpdated ||
        ActiveView->ContentType != contentToBeUpdated->ContentType)
        return;
    // Initialize receives a copy of the shared pointer, which keeps the record available for the
    // view's own update.
    if (Initialize(contentToBeUpdated))
        ActiveView->UpdateContent(contentToBeUpdated);
}

void ContentManagerBase::ContentOpened() {
    if (!ActiveView) {
        Log.Warning("ActiveView is NULL!");
        return;
    }
    // Removed before Opened is raised, so one Initialize relays at most one opening, even if the
    // view reports again.
    ActiveView->Opened.Remove(_openedToken);
    _openedToken = 0;
    const std::string contentType =
        ActiveParams ? ActiveParams->ContentType : ActiveView->ContentType;
    Opened.Invoke(contentType);
    Log.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool) {
    if (!ActiveView) {
        Log.Warning("ActiveView is NULL!");
        return;
    }
    // The type is read while the view and parameters still exist, because both are reset before
    // Closed needs it.
    const std::string contentType =
        ActiveParams ? ActiveParams->ContentType : ActiveView->ContentType;
    // State is cleared before Closed is raised. A handler can therefore open the next view
    // straight away; clearing afterwards would erase that new view.
    StopListening();
    ActiveView.Reset();
    ActiveParams.reset();
    Closed.Invoke(contentType);
}

bool ContentManagerBase::CompareActiveContentType(const std::string& contentType) const {
    return ActiveView && ActiveView->ContentType == contentType;
}

void ContentManagerBase::ListenTo(ContentBase& view) {
    StopListening();
    _listenedView = &view;
    _openedToken = view.Opened.Add([this] { ContentOpened(); });
    _closedToken = view.Closed.Add([this](bool isSuccess) { ContentClosed(isSuccess); });
}

// Works from _listenedView rather than ActiveView, since Initialize has already switched
// ActiveView to the new view when ListenTo calls this, and the tokens belong to the old one.
void ContentManagerBase::StopListening() {
    if (ContentBase* view = _listenedView.Get()) {
        view->Opened.Remove(_openedToken);
        view->Closed.Remove(_closedToken);
    }
    _listenedView.Reset();
    _openedToken = 0;
    _closedToken = 0;
}

// ---- lifecycle ----------------------------------------------------------------------------

void ContentManagerBase::Awake() {
    ApplyVariationsData();
}

void ContentManagerBase::Start() {
    for (const auto& [contentType, view] : Definitions()) {
        if (!view)
            continue;
        // typeid of the dereferenced view gives its runtime class, so GetDefinition matches exact
        // classes, not bases. try_emplace keeps the first entry: a class defined under "A" and
        // then "B" stays mapped to "A".
        auto [entry, added] =
            _typeDictionary.try_emplace(std::type_index(typeid(*view)), contentType);
        if (!added) {
            Log.Warning("View class " + TillerUtils::ShortTypeName(typeid(*view)) +
                        " is defined for both " + entry->second + " and " + contentType +
                        "; GetDefinition finds " + entry->second);
        }
    }
}

void ContentManagerBase::OnDestroy() {
    StopListening();
}

// ---- editor data --------------------------------------------------------------------------

void ContentManagerBase::DefinitionsData::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "m_keys", m_keys);
    Platform::Field(visitor, "m_values", m_values);
}

void ContentManagerBase::VariationsData::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "m_keys", m_keys);
    Platform::Field(visitor, "m_values", m_values);
}

void ContentManagerBase::Reflect(Platform::FieldVisitor& visitor) {
    // Present the current definitions, let the visitor read or overwrite them, and take
    // them back on the next use (after the loader has resolved the view references).
    ApplyVariationsData();
    // Starts from empty arrays so that entries from an earlier visit are not appended to.
    _variationsData = VariationsData();
    for (const auto& [variation, definitions] : Variations) {
        DefinitionsData data;
        data.m_keys = definitions.Keys();
        data.m_values = definitions.Values();
        _variationsData.m_keys.push_back(variation);
        _variationsData.m_values.push_back(std::move(data));
    }
    Platform::Field(visitor, "Variations", _variationsData);
    // Set even when the visitor only read the fields; the rebuild then produces the same contents.
    _variationsDataPending = true;
}

void ContentManagerBase::ApplyVariationsData() {
    if (!_variationsDataPending)
        return;
    // Cleared before the size check, so mismatched data is dropped once instead of being retried
    // on every lookup.
    _variationsDataPending = false;
    const VariationsData& data = _variationsData;
    // Unequal arrays leave the dictionaries as they were, as a serializable dictionary does.
    if (data.m_keys.size() != data.m_values.size())
        return;
    // Built separately because the fallback below still reads the old Variations.
    UiVariationsDictionary variations;
    for (std::size_t i = 0; i < data.m_keys.size(); ++i) {
        const DefinitionsData& entry = data.m_values[i];
        ContentDefinitionDictionary definitions;
        if (entry.m_keys.size() == entry.m_values.size()) {
            for (std::size_t j = 0; j < entry.m_keys.size(); ++j)
                definitions.Set(entry.m_keys[j], entry.m_values[j]);
        } else if (const ContentDefinitionDictionary* old = Variations.Find(data.m_keys[i])) {
            // With two keys but one value, for example, this variation keeps its previous
            // definitions; a name not known before gets an empty dictionary.
            definitions = *old;
        }
        variations.Set(data.m_keys[i], std::move(definitions));
    }
    Variations.CopyFrom(variations);
}

void ContentManagerBase::StartQueueRoutine(Platform::Routine routine) {
    using TillerCoroutine::CoroutineController;
    // The name is copied out before the routine is moved, and later serves as the key for lookup
    // and stopping.
    _queueRoutineKey = std::string(routine.Name());
    CoroutineController::StartCoroutine(std::move(routine), true);
    auto found = CoroutineController::Coroutines().find(_queueRoutineKey);
    if (found != CoroutineController::Coroutines().end())
        _queueRoutine = found->second;
    else
        _queueRoutine.reset();
}

void ContentManagerBase::StartQueueRoutineAfterPhysicsStep(
    std::function<Platform::Routine()> make) {
    Platform::Ref<ContentManagerBase> self(this);
    TillerCoroutine::CoroutineController::DoAfterPhysicsStep(
        [self, make = std::move(make)] {
            // The routine is made only after the wait, so nothing is created when the manager is
            // gone.
            if (self)
                self->StartQueueRoutine(make());
        },
        {}, true);
}

std::shared_ptr<bool> ContentManagerBase::ActAtFrameEnd(std::function<void()> action) {
    auto done = std::make_shared<bool>(false);
    // The handle is captured by value, so a routine started later under the same key cannot cause
    // this action to run.
    FrameEndActions::Call([self = Platform::Ref<ContentManagerBase>(this), routine = _queueRoutine,
                           done, action = std::move(action)] {
        *done = true;
        std::shared_ptr<TillerCoroutine::TilCoroutine> running = routine.lock();
        if (self && running && !running->Stopped())
            action();
    });
    return done;
}

void ContentManagerBase::StopQueueRoutine() {
    using TillerCoroutine::CoroutineController;
    // An empty key means no queue routine was ever started.
    if (!_queueRoutineKey.empty() && CoroutineController::IsCoroutineRunning(_queueRoutineKey))
        CoroutineController::StopCoroutine(_queueRoutineKey);
}

}  // namespace TillerNavigation
