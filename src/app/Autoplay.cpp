/*
 * Each frame ends with a fixed order of work: a held finger in a runner level is steered first,
 * then a drag race is driven, and only then is a target chosen, watched and pressed. Act does the
 * pressing and records what was pressed, which keeps later frames from pressing the same button or
 * level again. Reports are built in two halves: RememberFinishingLevel takes a snapshot just
 * before the game over panel's button is pressed, and OnLevelStarted adds the balances after
 * payment and stores the result. The snapshot relies on values that SteerRunnerLevel saves while
 * the runner car can still be seen.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "app/AutoplayTutorial.h"
#include "flow/input/InputController.h"
#include "flow/level/GameOverPanelParams.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "progression/UpgradeContainer.h"
#include "progression/UpgradeElement.h"
#include "progression/UpgradePopup.h"
#include "runner/controllers/endgame/CollectableCoinController.h"
#include "stats/PlayerData.h"

namespace Brisa::App {
namespace {

using Game::LevelController;
using TillerNavigation::Nav;

// Every press, move and lift uses this one id, so FindPointer in AnswerTutorialDrag finds the
// finger that PutFingerDown put down.
constexpr int kPointerId = 0;
// In pixels from the left and right edges: on a screen 1080 wide, the steering finger stays
// between 60 and 1020.
constexpr float kEdgeMargin = 60.0f;
// The seed's streams for the reactions and the runner pilot's slips, apart from the
// drag pilot's (which takes the seed as it is).
constexpr std::uint32_t kReactionStream = 0x85EBCA6Bu;
constexpr std::uint32_t kSteeringStream = 0x9E3779B9u;
// How far a finger answering a tutorial drag hand moves: past the 10-pixel drag threshold.
constexpr float kHandDragPixels = 12.0f;
// Covers a whole gesture in SwipeAt, whereas kHandDragPixels is added frame by frame to a finger
// that stays down.
constexpr float kHandSwipePixels = 40.0f;

std::string JoinList(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ", ") + item;
    return joined.empty() ? "none" : joined;
}

// The RectTransform test is what makes the static_cast in CanPressNow valid, so it has to run
// first.
bool CanBePressed(const Platform::Button& button) {
    return button.IsActiveAndEnabled() && button.IsInteractable() &&
           Platform::ComponentCast<Platform::RectTransform>(&button.GetTransform()) != nullptr;
}

}  // namespace

// Integer division: a balance going from 40 to 490 on a reward of 150 gives 450 / 150 = 3. The
// reward test also keeps a zero reward from dividing by zero.
int FinishedLevel::Multiplier() const {
    return reward > 0 ? (currencyAfter - currencyBefore) / reward : 1;
}

std::string FinishedLevel::ToLine() const {
    std::string line = "level " + std::to_string(level);
    if (dragRace)
        line += ", drag race " + std::to_string(dragLevel);
    line += " (" + levelTemplate + "): " + (isSuccess ? "won" : "lost");
    line += ", reward " + std::to_string(reward) + " x" + std::to_string(Multiplier());
    line += ", currency " + std::to_string(currencyBefore) + " -> " + std::to_string(currencyAfter);
    line += ", upgrades bought: " + JoinList(upgradesBought);
    if (isRunner) {
        line += "; gates: " + JoinList(gatesTaken);
        line += "; coins picked up " + std::to_string(coinsPickedUp) + ", currency from coins " +
                std::to_string(currencyFromCoins) + ", blocks destroyed " +
                std::to_string(finalStats.blocksDestroyed);
        line += "; " + PieceExperienceTally::Describe(pieceExperience, carLevelUps);
        // Speed and range are cut to whole numbers, not rounded: 16.9 is written as 16.
        line +=
            "; final stats: speed " + std::to_string(static_cast<int>(finalStats.movementSpeed)) +
            ", range " + std::to_string(static_cast<int>(finalStats.attackRange)) + ", weapon " +
            std::to_string(finalStats.weaponLevel) + ", car " + std::to_string(finalStats.carLevel);
        line += "; " + RunClock::Describe(runSeconds);
    }
    if (dragRace) {
        line += "; shifts: " + DragPilot::Summary(shifts);
        line += "; drag level after " + std::to_string(dragLevelAfter);
    }
    return line;
}

// _settings is declared before the generators and pilots and so is initialised first; they must
// read the seed from it, because the parameter has already been moved from.
AutoplayDriver::AutoplayDriver(AutoplaySettings settings)
    : _settings(std::move(settings)),
      _reactions(_settings.seed ^ kReactionStream),
      _pilot(_settings.seed ^ kSteeringStream, _settings.steeringSlipChance),
      _dragPilot(_settings.seed) {
    // Both handlers capture this, so the tokens are kept for OnShutdown to remove them before the
    // driver goes away.
    _startedToken = Game::LevelBehaviour::Started.Add([this] { OnLevelStarted(); });
    _upgradeToken = Game::UpgradeContainer::UpgradedStat.Add(
        [this](Game::UpgradeType type) { OnUpgradeBought(type); });
}

AutoplayDriver::~AutoplayDriver() {
    OnShutdown();
}

// Runs when called directly and again from the destructor; exchanging each token for 0 means a
// token is handed back only once.
void AutoplayDriver::OnShutdown() {
    Game::LevelBehaviour::Started.Remove(std::exchange(_startedToken, 0));
    Game::UpgradeContainer::UpgradedStat.Remove(std::exchange(_upgradeToken, 0));
}

void AutoplayDriver::EndOfFrame() {
    // True means the held finger has used this frame. A runner level still waiting for its first
    // press returns false, so that press is found and delayed like any other target.
    if (SteerRunnerLevel())
        return;
    DriveDragRace();
    Target target = ChooseTarget();
    // One frame in which the pressed button is not the chosen target is enough to make it
    // pressable again.
    if (_lastPressed && target.button != _lastPressed)
        _lastPressed.Reset();
    // Blanking the target also clears the watch below, so the wait starts from the beginning if
    // the button comes back.
    if (target.button && target.button == _lastPressed && !target.isPurchase)
        target = Target{};
    // The first sighting counts as frame 1, so a wait of 12 acts in the 12th frame in a row. A
    // frame without a target restarts the count and also draws from _reactions, so idle frames
    // advance the random sequence.
    if (!target.IsSet() || target.object != _watched.object) {
        _watched = target;
        _watchedFrames = target.IsSet() ? 1 : 0;
        _reactionFrames = DrawReactionFrames(target);
        return;
    }
    // The object is the same but may have moved, so the press goes to where it is now.
    _watched.point = target.point;
    if (++_watchedFrames < _reactionFrames)
        return;
    Act(_watched);
    // Clearing the watch makes a buy button that is still the choice count as new, which spaces
    // repeated purchases by reactionFrames.
    _watched = Target{};
    _watchedFrames = 0;
}

// With the default settings an ordinary target waits 12 to 18 frames, and the game over panel adds
// the gauge draw on top. Negative jitter or gauge settings count as 0.
int AutoplayDriver::DrawReactionFrames(const Target& target) {
    if (target.isPurchase)
        return _settings.reactionFrames;  // tapping the same buy button again and again
    int frames = _settings.reactionFrames +
                 _reactions.Range(0, std::max(0, _settings.reactionJitterFrames) + 1);
    TillerNavigation::PopupManager* popups = Nav::Popup();
    // An open popup lies in front of the panel, so its buttons do not get the gauge wait even when
    // the game over panel is below.
    const bool onGameOverPanel =
        (!popups || !popups->ActiveView) && Nav::Panel() &&
        Nav::Panel()->CompareActiveContentType(Game::GameOverPanelParams::PanelContentType);
    if (onGameOverPanel)
        frames += _reactions.Range(0, std::max(0, _settings.gaugeWatchFrames));
    return frames;
}

AutoplayDriver::Target AutoplayDriver::ChooseTarget() {
    // An open popup ends the search even when nothing in it can be pressed; the panel under it is
    // not tried.
    if (TillerNavigation::PopupManager* popups = Nav::Popup()) {
        if (TillerNavigation::ContentBase* popup = popups->ActiveView.Get()) {
            Target purchase = CheapestUpgradeIn(popup->GetGameObject());
            return purchase.IsSet() ? purchase : PressableButtonIn(popup->GetGameObject());
        }
    }
    TillerNavigation::PanelManager* panels = Nav::Panel();
    TillerNavigation::ContentBase* panel = panels ? panels->ActiveView.Get() : nullptr;
    if (!panel)
        return {};
    // The order matters: the catcher is the last resort, since tapping it would start the level
    // before the drag-race button or a tutorial hand was answered.
    if (panels->CompareActiveContentType(LevelController::InGamePanelType)) {
        if (Target transition = TransitionTarget(); transition.IsSet())
            return transition;
        Target hand = TutorialHandTarget();
        return hand.IsSet() ? hand : CatcherTap();
    }
    if (_hasFinishingLevel)
        return {};  // the game over panel took its one press; the next level is on its way
    return PressableButtonIn(panel->GetGameObject());
}

// The centre is written before the cover test, so it may be set although the result is false;
// callers use it only on true.
bool AutoplayDriver::CanPressNow(const Platform::Button& button, Platform::Vector2& centre) const {
    if (!CanBePressed(button))
        return false;
    centre =
        static_cast<const Platform::RectTransform&>(button.GetTransform()).GetScreenRect().Center();
    return IsTopTarget(button.GetGameObject(), centre);
}

AutoplayDriver::Target AutoplayDriver::PressableButtonIn(Platform::GameObject& view) {
    _buttons.clear();
    view.GetComponentsInChildren(_buttons);
    for (Platform::Button* button : _buttons) {
        Platform::Vector2 centre;
        if (CanPressNow(*button, centre))
            return Target{&button->GetGameObject(), button, centre};
    }
    return {};
}

// Returns an unset target for other popups and when no row can be bought, which makes ChooseTarget
// fall back to the popup's first pressable button.
AutoplayDriver::Target AutoplayDriver::CheapestUpgradeIn(Platform::GameObject& popup) {
    const Game::UpgradeContainer* upgrades = Game::UpgradeContainer::Instance();
    if (!upgrades || !popup.GetComponent<Game::UpgradePopup>())
        return {};
    Target cheapest;
    float lowestPrice = 0;
    _upgradeRows.clear();
    popup.GetComponentsInChildren(_upgradeRows);
    for (Game::UpgradeElement* row : _upgradeRows) {
        Platform::Button* button = row->UpgradeButton();
        Platform::Vector2 centre;
        if (!button || !CanPressNow(*button, centre))
            continue;
        const float price =
            upgrades->GetPriceOfUpgradeType(row->Type(), upgrades->GetLevelOfUpgrade(row->Type()));
        // The strict comparison keeps the earlier row on a tie: with prices 30, 20 and 20 the
        // second row wins.
        if (!cheapest.IsSet() || price < lowestPrice) {
            cheapest = Target{&button->GetGameObject(), button, centre, true};
            lowestPrice = price;
        }
    }
    return cheapest;
}

AutoplayDriver::Target AutoplayDriver::CatcherTap() const {
    LevelController* levels = LevelController::Instance();
    Game::LevelBehaviour* level = levels ? levels->CurrentLevel() : nullptr;
    Game::InputController* input = Game::InputController::Instance();
    if (!input && level) {
        static bool warned = false;
        // The flag is static, so the warning appears once per process although this runs every
        // frame.
        if (!std::exchange(warned, true))
            Platform::Debug::LogWarning("Autoplay: no InputController in the scene to tap");
    }
    // _tappedLevel is set by Act, which limits this path to one tap for each level.
    if (!level || level->IsCompleted() || _tappedLevel == level || !input || !input->IsActive())
        return {};
    return CatcherPoint();
}

// Uses the InputController without a test, so a caller must know that one exists; CatcherTap
// checks it first.
AutoplayDriver::Target AutoplayDriver::CatcherPoint() const {
    Platform::Image* catcher = Game::InputController::Instance()->GetRaycastCatcher();
    if (!catcher)
        return {};
    const Platform::Vector2 screen = Platform::Screen::size();
    const std::array<Platform::Vector2, 4> candidates{
        Platform::Vector2{0.5f, 0.4f}, Platform::Vector2{0.5f, 0.6f}, Platform::Vector2{0.3f, 0.3f},
        Platform::Vector2{0.7f, 0.7f}};
    // Candidates are fractions of the screen: on 1080 by 1920 the first is the point 540, 768.
    // Later ones serve when something covers the earlier ones.
    for (const Platform::Vector2& at : candidates) {
        Platform::Vector2 point{at.x * screen.x, at.y * screen.y};
        if (IsTopTarget(catcher->GetGameObject(), point))
            return Target{&catcher->GetGameObject(), nullptr, point};
    }
    return {};
}

namespace {

// A popup none of whose images takes the pointer (the leaderboard during a run) lets the
// finger go on steering under it.
bool TakesThePointer(const Platform::GameObject& view) {
    for (const Platform::Graphic* graphic : view.GetComponentsInChildren<Platform::Graphic>()) {
        if (graphic->Enabled() && graphic->RaycastTarget())
            return true;
    }
    return false;
}

}  // namespace
// Outside runner levels: the hand's gesture where the hand shows it.
AutoplayDriver::Target AutoplayDriver::TutorialHandTarget() const {
    const AutoplayTutorial::HandCue cue = AutoplayTutorial::CurrentCue();
    if (cue.gesture == AutoplayTutorial::HandGesture::None || !RunningLevel() ||
        !Game::InputController::Instance()->IsActive() ||
        Runner::ObserveTrack(Platform::Engine::Instance().GetScene()).hasPlayer)
        return {};
    const AutoplayTutorial::PressPoint press = AutoplayTutorial::PressTarget(cue.point);
    if (!press.object)
        return {};
    Target target{press.object, press.object->GetComponentInParent<Platform::Button>(),
                  press.point};
    target.isDrag = cue.gesture == AutoplayTutorial::HandGesture::Drag;
    // Act reaches SwipeAt only for a target without a button, so a drag must drop the button it
    // starts on.
    if (target.isDrag)
        target.button.Reset();
    return target;
}

// In a runner level the finger is held: a drag hand is answered by moving it until a drag
// begins. A drag that began before the hand appeared does not count (the hand waits for a
// new one), so the finger is lifted and put down again first.
bool AutoplayDriver::AnswerTutorialDrag() {
    // True tells SteerRunnerLevel to leave the finger alone this frame, so the pilot's steps do
    // not mix with the answer to the hand.
    if (AutoplayTutorial::CurrentCue().gesture != AutoplayTutorial::HandGesture::Drag)
        return false;
    const Platform::PointerEventData* pointer =
        Platform::EventSystem::Instance()->FindPointer(kPointerId);
    if (!pointer)
        return true;  // the press is on its way
    if (pointer->dragging) {
        LiftFinger();
        // Must come after LiftFinger, which clears pressAgain; in the other order the finger would
        // not be put down again.
        _finger.pressAgain = true;
        return true;
    }
    // Moving towards the middle keeps the finger away from the screen edges: at x 500 on a 1080
    // wide screen it goes to 512.
    const float towardsMiddle =
        _finger.point.x < Platform::Screen::size().x * 0.5f ? kHandDragPixels : -kHandDragPixels;
    _finger.point.x += towardsMiddle;
    Platform::EventSystem::Instance()->PointerMove(kPointerId, _finger.point);
    return true;
}

// Queues the whole gesture in one call and leaves _finger untouched, as no finger is held outside
// runner levels.
void AutoplayDriver::SwipeAt(const Platform::Vector2& point) {
    Platform::EventSystem* events = Platform::EventSystem::Instance();
    const Platform::Vector2 end{point.x + kHandSwipePixels, point.y};
    events->PointerDown(kPointerId, point);
    events->PointerMove(kPointerId, end);
    events->PointerUp(kPointerId, end);
}

// Null unless the in-game panel is active, no popup takes the pointer and the current level is not
// completed.
Game::LevelBehaviour* AutoplayDriver::RunningLevel() const {
    TillerNavigation::PopupManager* popups = Nav::Popup();
    TillerNavigation::PanelManager* panels = Nav::Panel();
    const TillerNavigation::ContentBase* popup = popups ? popups->ActiveView.Get() : nullptr;
    if ((popup && TakesThePointer(popup->GetGameObject())) || !panels ||
        !panels->CompareActiveContentType(LevelController::InGamePanelType))
        return nullptr;
    LevelController* levels = LevelController::Instance();
    Game::LevelBehaviour* level = levels ? levels->CurrentLevel() : nullptr;
    return level && !level->IsCompleted() ? level : nullptr;
}

bool AutoplayDriver::SteerRunnerLevel() {
    Game::LevelBehaviour* level = RunningLevel();
    if (level) {
        _observer.Observe(Platform::Engine::Instance().GetScene(), _seen);
    } else {
        // _seen is kept between frames, so hasPlayer has to be cleared by hand or the last car
        // would still seem present.
        _observer.Forget();
        _seen.hasPlayer = false;
    }
    const Runner::TrackObservation& seen = _seen;
    if (!seen.hasPlayer) {
        // Reached when the run ends or a popup takes the pointer, so a held finger is not left
        // down. It does nothing when the finger is already up.
        LiftFinger();
        return false;
    }
    if (_steeredLevel != level) {
        _pilot.Reset();
        _steeredLevel = level;
    }
    _pilot.Observe(seen);
    // These copies outlive the run: once the car is gone they still hold its last stats, balance
    // and coin value for the report.
    _lastSeen = seen;
    _currencyDuringRun = Game::PlayerData::Instance().CurrencyAmount();
    _coinValueDuringRun = Runner::CollectableCoinController::CoinValue();
    if (!_finger.down) {
        if (!_finger.pressAgain)
            return false;  // the first press goes through the reaction delay
        // Back to the middle at the same height, which gives the finger room to steer either way.
        PutFingerDown(Platform::Vector2{Platform::Screen::size().x * 0.5f, _finger.point.y});
        return true;
    }
    if (AnswerTutorialDrag())
        return true;
    const float step = _pilot.Steer(seen);
    if (step == 0)
        return true;
    Platform::Vector2 next{_finger.point.x + step, _finger.point.y};
    // On a 1080 wide screen a step of 8 from x 1015 would reach 1023, past 1020, so the step is
    // dropped and the finger is lifted to start again from 540 in the next frame.
    if (next.x < kEdgeMargin || next.x > Platform::Screen::size().x - kEdgeMargin) {
        LiftFinger();
        _finger.pressAgain = true;
        return true;
    }
    _finger.point = next;
    Platform::EventSystem::Instance()->PointerMove(kPointerId, next);
    return true;
}

void AutoplayDriver::PutFingerDown(const Platform::Vector2& point) {
    _finger = Finger{true, false, point};
    Platform::EventSystem::Instance()->PointerDown(kPointerId, point);
}

void AutoplayDriver::LiftFinger() {
    if (_finger.down)
        Platform::EventSystem::Instance()->PointerUp(kPointerId, _finger.point);
    _finger.down = false;
    _finger.pressAgain = false;
}

bool AutoplayDriver::IsTopTarget(const Platform::GameObject& object,
                                 const Platform::Vector2& point) const {
    Platform::EventSystem* events = Platform::EventSystem::Instance();
    if (!events)
        return false;
    // A hit on a child counts too, such as a label drawn on top of its button.
    const Platform::RaycastResult top = events->RaycastTop(point);
    return top.IsValid() && top.gameObject->GetTransform().IsChildOf(object.GetTransform());
}

void AutoplayDriver::Act(const Target& target) {
    Platform::EventSystem* events = Platform::EventSystem::Instance();
    if (!events)
        return;
    if (target.button) {
        // The snapshot has to be taken before the press is sent, while the balance does not yet
        // include the reward.
        if (Nav::Panel() &&
            Nav::Panel()->CompareActiveContentType(Game::GameOverPanelParams::PanelContentType))
            RememberFinishingLevel();
        _lastPressed = target.button;
    } else {
        LevelController* levels = LevelController::Instance();
        _tappedLevel = levels ? levels->CurrentLevel() : nullptr;
        // Looks afresh because this tap may be the one that starts a runner level; with a car in
        // the scene the finger goes down and stays down for SteerRunnerLevel.
        _observer.Observe(Platform::Engine::Instance().GetScene(), _seen);
        if (_seen.hasPlayer) {
            PutFingerDown(target.point);
            return;
        }
        if (target.isDrag) {
            SwipeAt(target.point);
            return;
        }
    }
    events->PointerDown(kPointerId, target.point);
    events->PointerUp(kPointerId, target.point);
}

// Leaves currencyAfter and dragLevelAfter at 0; OnLevelStarted fills them in once the next level
// starts.
void AutoplayDriver::RememberFinishingLevel() {
    const Game::PlayerData& data = Game::PlayerData::Instance();
    const LevelController* levels = LevelController::Instance();
    // Params of another type give null, and the level is then reported as lost with a reward of 0.
    auto params = std::dynamic_pointer_cast<Game::GameOverPanelParams>(Nav::Panel()->ActiveParams);
    _finishing = FinishedLevel{};
    _finishing.level = data.PlayerLevel();
    _finishing.dragRace = levels && levels->IsLoadingDragLevel();
    _finishing.dragLevel = data.DragLevel();
    _finishing.levelTemplate = levels ? levels->CurrentTemplate() : "no level controller";
    _finishing.isSuccess = params && params->IsSuccess();
    _finishing.reward = params ? params->EarnedCoin() : 0;
    _finishing.currencyBefore = data.CurrencyAmount();
    // Taking the list leaves it empty, so later purchases count towards the next report.
    _finishing.upgradesBought = std::exchange(_upgradesBought, {});
    // In the frame a drag race replaces a runner level the runner car is still being torn
    // down and may have been observed; a drag race has no runner report.
    _finishing.isRunner = _lastSeen.hasPlayer && !_finishing.dragRace;
    _finishing.gatesTaken = _pilot.GatesTaken();
    _finishing.finalStats = _lastSeen;
    if (_finishing.isRunner) {
        // With 40 at the start, 46 at the end and coins worth 2, the run earned 6 and picked up 3
        // coins. A coin value of 0 gives 0 coins instead of a division by zero.
        _finishing.currencyFromCoins = _currencyDuringRun - _currencyAtLevelStart;
        _finishing.coinsPickedUp =
            _coinValueDuringRun > 0 ? _finishing.currencyFromCoins / _coinValueDuringRun : 0;
        _finishing.runSeconds = _runClock.Seconds();
    }
    _finishing.shifts = _dragPilot.Shifts();
    _finishing.pieceExperience = _pieces.Experience();
    _finishing.carLevelUps = _pieces.CarLevelUps();
    _hasFinishingLevel = true;
}

void AutoplayDriver::OnUpgradeBought(Game::UpgradeType type) {
    const Game::UpgradeContainer* upgrades = Game::UpgradeContainer::Instance();
    _upgradesBought.push_back(std::string(Game::UpgradeTypeName(type)) + " " +
                              std::to_string(upgrades ? upgrades->GetLevelOfUpgrade(type) : 0));
}

// Resets the tallies for the new level and then closes the report of the one before. The first
// level has no report to close and returns early.
void AutoplayDriver::OnLevelStarted() {
    _lastSeen = Runner::TrackObservation{};
    _pieces.Reset();
    _runClock.Reset();
    // Setting both to the same balance makes the coin earnings 0 until a car has been observed.
    _currencyAtLevelStart = _currencyDuringRun = Game::PlayerData::Instance().CurrencyAmount();
    OnDragRaceStarted();
    if (!_hasFinishingLevel)
        return;
    _hasFinishingLevel = false;
    _finishing.currencyAfter = Game::PlayerData::Instance().CurrencyAmount();
    _finishing.dragLevelAfter = Game::PlayerData::Instance().DragLevel();
    _finished.push_back(_finishing);
    if (_settings.printLine)
        _settings.printLine(_finishing.ToLine());
    // Counts the report just stored, so with levels at 3 the engine is asked to quit when the
    // fourth level starts.
    if (_settings.levels > 0 && static_cast<int>(_finished.size()) >= _settings.levels)
        Platform::Engine::Instance().Quit();
}

}  // namespace Brisa::App
