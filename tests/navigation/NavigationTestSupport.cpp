/*
 * Builds the world the navigation tests run in and gives them the means to drive and observe it.
 * The constructor loads the demo scene, and the accessors then reach its managers through the Nav
 * facade, so they depend on that load. The waiting helpers all go through StepUntil, which
 * advances the engine frame by frame. What happened is read back from the journal, once recording
 * is on, or from the captured log.
 */
#include "navigation/NavigationTestSupport.h"

#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Ui.h"

namespace NavigationTest {

// The old resource root is saved before the body replaces it. The new root must be set before the
// load, which finds the scene by name below it.
NavigationFixture::NavigationFixture() : _previousRoot(Platform::Resources::Root()) {
    Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "navigation");
    TillerLog::TilLog::IsDebugModeOn = true;
    root = Platform::Resources::LoadIntoScene("NavigationDemo");
}

// Both settings are static and outlive the fixture, so they are put back for the tests that
// follow.
NavigationFixture::~NavigationFixture() {
    TillerLog::TilLog::IsDebugModeOn = false;
    Platform::Resources::SetRoot(_previousRoot);
}

TillerNavigation::PanelManager& NavigationFixture::Panels() {
    return *TillerNavigation::Nav::Panel();
}
TillerNavigation::PopupManager& NavigationFixture::Popups() {
    return *TillerNavigation::Nav::Popup();
}
TillerNavigation::OverlayManager& NavigationFixture::Overlays() {
    return *TillerNavigation::Nav::Overlay();
}
TillerNavigation::CrossfadeBehaviour& NavigationFixture::Crossfade() {
    return *TillerNavigation::CrossfadeBehaviour::Instance();
}

Platform::GameObject& NavigationFixture::At(const std::string& path) {
    Platform::Transform* found = root->GetTransform().Find(path);
    // Throws with the path in the message, so a wrong path does not end in a null dereference.
    if (!found)
        throw std::runtime_error("no object " + path + " in the demo scene");
    return found->GetGameObject();
}

// The condition is checked before the first step, so 0 means it already held. With limit 2 it is
// checked after 0, 1 and 2 steps; no step follows the last failed check.
int NavigationFixture::StepUntil(const std::function<bool()>& condition, int limit) {
    for (int frames = 0; frames <= limit; ++frames) {
        if (condition())
            return frames;
        if (frames < limit)
            Step();
    }
    return -1;
}

int NavigationFixture::StepUntilPopup(const std::string& contentType, int limit) {
    return StepUntil([&] { return Popups().CompareActiveContentType(contentType); }, limit);
}

int NavigationFixture::StepUntilPopupsDone(int limit) {
    return StepUntil([&] { return !Popups().ActiveView && Popups().IsQueueStackEmpty(); }, limit);
}

// Earlier events are not journaled, so tests call this after their setup.
void NavigationFixture::RecordManagerEvents() {
    auto record = [this](TillerNavigation::ContentManagerBase& manager, const std::string& name) {
        auto add = [this, name](TillerUtils::Event<std::string>& list, const char* what) {
            list.Add([this, name, what](const std::string& type) {
                journal.push_back(name + "." + what + ":" + type);
            });
        };
        add(manager.Opening, "Opening");
        add(manager.Opened, "Opened");
        add(manager.Closing, "Closing");
        add(manager.Closed, "Closed");
        add(manager.ActiveViewChanged, "ActiveViewChanged");
    };
    record(Panels(), "panel");
    record(Popups(), "popup");
    record(Overlays(), "overlay");
    Popups().AllPopupsClosed.Add([this] { journal.push_back("popup.AllPopupsClosed"); });
}

// The whole line must match, and any entry since the capture began counts, not just the latest.
bool NavigationFixture::Logged(Platform::LogType type, const std::string& line) const {
    for (const Platform::LogEntry& entry : log.Entries()) {
        if (entry.type == type && entry.message == line)
            return true;
    }
    return false;
}

}  // namespace NavigationTest
