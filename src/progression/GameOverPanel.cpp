/*
 * Runs the end-of-level screen from its opening to the loading of the next level. Open binds the
 * layout once and then, given usable parameters, rebuilds the texts, button handlers and looping
 * tweens. While the gauge moves, OnGaugeUpdate keeps rewriting _resultEarnedAmount; a press
 * freezes that value, and HandlePress carries it through crediting to FinishLevel. Level access
 * goes through a replaceable flow object, and small helpers skip widgets that are not assigned.
 */
#include "progression/GameOverPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "progression/KiloFormat.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Game {

namespace {

constexpr const char* kContinue = "Continue";

// Without a LevelController (none can be had once the application quits) the panel cannot
// go on to the next level; that is logged and the step skipped, and the level counts as a
// runner level.
class LevelControllerFlow : public GameOverLevelFlow {
public:
    bool IsLoadingDragLevel() const override {
        const LevelController* levels = LevelController::Instance();
        return levels && levels->IsLoadingDragLevel();
    }
    void Dispose() override {
        if (LevelController* levels = Controller("dispose of the finished level"))
            levels->Dispose();
    }
    void LoadLevel(int levelNo) override {
        if (LevelController* levels = Controller("load level " + std::to_string(levelNo)))
            levels->LoadLevel(levelNo);
    }

private:
    // Looks the controller up on each call instead of keeping a pointer. The argument completes
    // the log message, so it has to read as a phrase, such as "load level 7".
    static LevelController* Controller(const std::string& toDo) {
        LevelController* levels = LevelController::Instance();
        if (!levels)
            Platform::Debug::LogError("GameOverPanel: no LevelController in the scene to " + toDo);
        return levels;
    }
};

// Callers do their arithmetic in 64 bits and narrow only here, so the clamp sees the true result:
// 3 × 1,000,000,000 becomes 2,147,483,647.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Clears the old listeners first, because handlers are bound again on later openings and must
// replace each other rather than pile up.
void SetButtonHandler(Platform::Button* button, std::function<void()> handler) {
    if (!button)
        return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(std::move(handler));
}

void SetLabel(Platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace

void MultiplierField::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "Field", Field);
    Platform::Field(visitor, "FieldText", FieldText);
    Platform::Field(visitor, "MultiplierValue", MultiplierValue);
}

void AdGroup::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "MultiplierArea", MultiplierArea);
    Platform::Field(visitor, "EarnedAmountArea", EarnedAmountArea);
    Platform::Field(visitor, "GroupMainObject", GroupMainObject);
    Platform::Field(visitor, "EarnedAmountText", EarnedAmountText);
    Platform::Field(visitor, "ClaimButton", ClaimButton);
    Platform::Field(visitor, "ClaimButtonText", ClaimButtonText);
    Platform::Field(visitor, "MultiplierGauge", MultiplierGauge);
    Platform::Field(visitor, "MultiplierGaugeStartPos", MultiplierGaugeStartPos);
    Platform::Field(visitor, "MultiplierGaugeEndPos", MultiplierGaugeEndPos);
    Platform::Field(visitor, "InitialCoinTransform", InitialCoinTransform);
}

void NonAdGroup::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "EarnedAmountArea", EarnedAmountArea);
    Platform::Field(visitor, "GroupMainObject", GroupMainObject);
    Platform::Field(visitor, "ClaimButton", ClaimButton);
    Platform::Field(visitor, "ClaimButtonText", ClaimButtonText);
    Platform::Field(visitor, "EarnedAmountText", EarnedAmountText);
    Platform::Field(visitor, "InitialCoinTransform", InitialCoinTransform);
}

// The default flow is held through its interface, whose virtual destructor lets the unique_ptr
// delete the file-local class correctly.
GameOverPanel::GameOverPanel() : _defaultFlow(std::make_unique<LevelControllerFlow>()) {}
GameOverPanel::~GameOverPanel() = default;

void GameOverPanel::Reflect(Platform::FieldVisitor& visitor) {
    PanelView::Reflect(visitor);
    Platform::Field(visitor, "_victoryEmoji", _victoryEmoji);
    Platform::Field(visitor, "_defeatEmoji", _defeatEmoji);
    Platform::Field(visitor, "_multiplierFields", _multiplierFields);
    Platform::Field(visitor, "_topArea", _topArea);
    Platform::Field(visitor, "_currencyElement", _currencyElement);
    Platform::Field(visitor, "_emojiArea", _emojiArea);
    Platform::Field(visitor, "_levelCompleteMessage", _levelCompleteMessage);
    Platform::Field(visitor, "_movingCoin", _movingCoin);
    Platform::Field(visitor, "_emojiBackground", _emojiBackground);
    Platform::Field(visitor, "_emojiImage", _emojiImage);
    Platform::Field(visitor, "_rejectButton", _rejectButton);
    Platform::Field(visitor, "_rejectButtonText", _rejectButtonText);
    Platform::Field(visitor, "_multipliedAmountText", _multipliedAmountText);
    Platform::Field(visitor, "_uiGroupWithAd", _uiGroupWithAd);
    Platform::Field(visitor, "_uiGroupWithNoAd", _uiGroupWithNoAd);
    Platform::Field(visitor, "_adsAvailable", _adsAvailable);
}

// A flow given to SetLevelFlow wins over the default but is not owned, so it must outlive its use
// by the panel. Setting null brings the default back.
GameOverLevelFlow& GameOverPanel::Flow() {
    return _levelFlow ? *_levelFlow : *_defaultFlow;
}

// Repeats the choice made in Flow(), which is not const and so cannot be called from here.
bool GameOverPanel::IsDragLevel() const {
    return _levelFlow ? _levelFlow->IsLoadingDragLevel() : _defaultFlow->IsLoadingDragLevel();
}

void GameOverPanel::Open(TillerNavigation::PanelParamsPtr panelParams) {
    PanelView::Open(panelParams);
    // The cast yields null for absent parameters or those of another type. RefreshContents and its
    // helpers dereference _panelParams unchecked, hence the test before they run.
    _panelParams = std::dynamic_pointer_cast<GameOverPanelParams>(panelParams);
    // The layout is bound a single time, yet _adsAvailable is read again on later openings and in
    // Close. It must therefore keep its value after the first opening, or the cached button and
    // labels would belong to the other group.
    if (_isFirstOpen) {
        _isFirstOpen = false;
        InitializeLayout();
    }
    GetGameObject().SetActive(true);
    Platform::GameObject* group = _adsAvailable ? _uiGroupWithAd.GroupMainObject.Get()
                                                : _uiGroupWithNoAd.GroupMainObject.Get();
    if (group)
        group->SetActive(true);
    if (_claimButton) {
        // Undoes what HandlePress did to the button in an earlier opening, where it was disabled
        // and then hidden.
        _claimButton->GetGameObject().SetActive(true);
        _claimButton->SetInteractable(true);
    }
    _pressHandled = false;
    if (_panelParams)
        RefreshContents();
}

void GameOverPanel::InitializeLayout() {
    if (_adsAvailable) {
        _claimButton = _uiGroupWithAd.ClaimButton;
        _claimButtonText = _uiGroupWithAd.ClaimButtonText;
        _earnedAmountText = _uiGroupWithAd.EarnedAmountText;
    } else {
        _claimButton = _uiGroupWithNoAd.ClaimButton;
        _claimButtonText = _uiGroupWithNoAd.ClaimButtonText;
        _earnedAmountText = _uiGroupWithNoAd.EarnedAmountText;
    }
    // This handler holds until RefreshButtons picks one by outcome; if the first opening brings no
    // usable parameters, it stays in place.
    SetButtonHandler(_claimButton.Get(), [this] { OnClaimButtonClicked(); });
    if (_rejectButton)
        _rejectButton->GetGameObject().SetActive(_adsAvailable);
    if (_movingCoin)
        _movingCoin->SetInitialTransform(_adsAvailable
                                             ? _uiGroupWithAd.InitialCoinTransform.Get()
                                             : _uiGroupWithNoAd.InitialCoinTransform.Get());
    if (!_adsAvailable)
        return;
    for (MultiplierField& field : _multiplierFields)
        SetLabel(field.FieldText.Get(), "x" + std::to_string(field.MultiplierValue));
}

void GameOverPanel::RefreshContents() {
    const int earned = _panelParams->EarnedCoin();
    SetLabel(_earnedAmountText.Get(), "+" + KiloFormatter::KiloFormat(earned));
    // The plain amount is the starting result. In the plain layout nothing changes it before the
    // press; in the gauge layout each needle update overwrites it with the multiplied amount.
    _resultEarnedAmount = earned;
    SetLabel(_multipliedAmountText.Get(), KiloFormatter::KiloFormat(earned));
    RefreshHeadline();
    RefreshEmoji();
    if (_adsAvailable)
        MultiplierMovement(true);
    RefreshButtons();
}

void GameOverPanel::RefreshHeadline() {
    if (!IsDragLevel())
        SetLabel(_levelCompleteMessage.Get(), "LEVEL COMPLETED!");
    else
        SetLabel(_levelCompleteMessage.Get(),
                 _panelParams->IsSuccess() ? "Race Won!" : "Race Lost!");
}

void GameOverPanel::RefreshEmoji() {
    if (!_emojiBackground)
        return;
    _emojiBackground->SetActive(true);
    Platform::Image* emoji = _panelParams->IsSuccess() ? _victoryEmoji.Get() : _defeatEmoji.Get();
    if (_emojiImage && emoji)
        _emojiImage->SetSprite(emoji->Sprite());
    // The turn loops without end, so one left from an earlier opening is stopped before the angle
    // is reset; otherwise two tweens would drive the same transform.
    _emojiBackgroundTweener.Kill();
    Platform::Transform& background = _emojiBackground->GetTransform();
    background.SetLocalEulerAngles({0, 0, 0});
    // 360° is the same orientation as 0°, so the rotate mode has to ask for the full turn instead
    // of the shortest way.
    _emojiBackgroundTweener =
        Platform::Tween::LocalRotate(background, {0, 0, 360}, EmojiTurnDuration,
                                     Platform::RotateMode::FastBeyond360)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Restart);
}

// The plain layout's claim button and the reject button follow IsSuccess. The gauge
// layout's claim button does too after a drag race, so that a lost race cannot be claimed
// as won; after a runner level the outcome does not matter and it takes the success path.
void GameOverPanel::RefreshButtons() {
    const bool success = _panelParams->IsSuccess();
    const bool claimFollowsOutcome = !_adsAvailable || IsDragLevel();
    auto claimPath = [this] { OnClaimButtonClicked(); };
    auto restartPath = [this] { OnRestartButtonClicked(); };
    if (claimFollowsOutcome && !success)
        SetButtonHandler(_claimButton.Get(), restartPath);
    else
        SetButtonHandler(_claimButton.Get(), claimPath);
    if (!_adsAvailable)
        Platform::Debug::Log(success ? "param suc" : "param fal");
    SetLabel(_claimButtonText.Get(), kContinue);
    if (!_adsAvailable)
        return;
    SetLabel(_rejectButtonText.Get(), kContinue);
    // After a runner level the two paths differ only in the success flag, which LoadLevel consults
    // just for drag races, so both pay the same amount and lead to the same level.
    if (success)
        SetButtonHandler(_rejectButton.Get(), claimPath);
    else
        SetButtonHandler(_rejectButton.Get(), restartPath);
}

void GameOverPanel::MultiplierMovement(bool isEnabled) {
    Platform::RectTransform* gauge = _uiGroupWithAd.MultiplierGauge.Get();
    if (!gauge)
        return;
    // The gauge tween has no handle of its own; it is found through its target, which must stay
    // the gauge. With isEnabled false the method ends after this stop.
    Platform::Tween::Kill(*gauge);
    if (!isEnabled || !_uiGroupWithAd.MultiplierGaugeStartPos ||
        !_uiGroupWithAd.MultiplierGaugeEndPos)
        return;
    gauge->SetAnchoredPosition(_uiGroupWithAd.MultiplierGaugeStartPos->AnchoredPosition());
    const Platform::Vector2 end = _uiGroupWithAd.MultiplierGaugeEndPos->AnchoredPosition();
    // The closures hold a raw gauge pointer and this, which is why OnDestroy has to kill the tween
    // while both still exist.
    Platform::Tween::To<Platform::Vector2>(
        [gauge] { return gauge->AnchoredPosition(); },
        [gauge](Platform::Vector2 position) { gauge->SetAnchoredPosition(position); }, end,
        GaugeDuration)
        .SetTarget(*gauge)
        .SetEase(Platform::Ease::Linear)
        .SetSnapping(true)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetUpdate(true)
        .OnUpdate([this] { OnGaugeUpdate(); });
}

// Relies on the cells being listed from left to right. With cells at x 100, 200 and 300 worth 2, 3
// and 5, a needle at 150 gives 3, one at exactly 200 gives 5, and one at 350 passes them all and
// takes the last value, 5. A cell without a Field is skipped in the search, though its value still
// counts if it is the last.
int GameOverPanel::MultiplierAt(float needleWorldX) const {
    for (const MultiplierField& field : _multiplierFields) {
        if (field.Field && field.Field->Position().x > needleWorldX)
            return field.MultiplierValue;
    }
    if (_multiplierFields.empty()) {
        // The gauge asks on each tween update, so the flag limits the error to one log entry per
        // panel; it is mutable because this method is const.
        if (!_reportedNoMultipliers)
            Platform::Debug::LogError(
                "GameOverPanel: \"_multiplierFields\" is empty; the reward is paid once");
        _reportedNoMultipliers = true;
        return 1;
    }
    return _multiplierFields.back().MultiplierValue;
}

void GameOverPanel::OnGaugeUpdate() {
    if (!_panelParams || !_uiGroupWithAd.MultiplierGauge)
        return;
    // Uses the needle's world position, the space in which MultiplierAt compares the cells, and
    // not the anchored position that the tween moves.
    const int multiplier = MultiplierAt(_uiGroupWithAd.MultiplierGauge->Position().x);
    // Widening both factors before multiplying keeps the product exact until Saturated narrows it.
    _resultEarnedAmount =
        Saturated(std::int64_t{multiplier} * std::int64_t{_panelParams->EarnedCoin()});
    SetLabel(_multipliedAmountText.Get(), KiloFormatter::KiloFormat(_resultEarnedAmount));
}

void GameOverPanel::OnClaimButtonClicked() {
    HandlePress(true);
}

void GameOverPanel::OnRestartButtonClicked() {
    HandlePress(false);
}

void GameOverPanel::ShowAmount(int amount) {
    SetLabel(_earnedAmountText.Get(), KiloFormatter::KiloFormat(amount));
}

// Both buttons end here, and success says only which path was bound. The flag is set before
// anything else, so a second press, even on the other button, cannot pay again.
void GameOverPanel::HandlePress(bool success) {
    if (_pressHandled)
        return;
    _pressHandled = true;
    if (_claimButton)
        _claimButton->SetInteractable(false);
    // The gauge must stop before the result is read below; a later update would change
    // _resultEarnedAmount under the running payout.
    MultiplierMovement(false);

    // The countdown works on its own copy, since running _resultEarnedAmount down to 0 would lose
    // the reward.
    _countDownValue = _resultEarnedAmount;
    _countDownTween.Kill();
    _countDownTween = Platform::Tween::To<int>([this] { return _countDownValue; },
                                               [this](int value) {
                                                   _countDownValue = value;
                                                   ShowAmount(value);
                                               },
                                               0, CountDownDuration)
                          .SetTarget(*this)
                          .SetEase(Platform::Ease::OutCubic)
                          .SetUpdate(true);
    if (_claimButton)
        _claimButton->GetGameObject().SetActive(false);

    const int reward = _resultEarnedAmount;
    // With no coins to fly, nothing would call back, so the two steps are taken here directly. A
    // missing animator still credits a nonzero reward; a reward of 0 skips crediting and its save.
    if (reward == 0 || !_movingCoin) {
        if (reward != 0)
            CreditReward(reward);
        FinishLevel(success);
        return;
    }
    // Crediting and finishing are separate callbacks: the first captures just the amount by value,
    // the second needs the panel to be alive still.
    _movingCoin->Move([reward] { CreditReward(reward); },
                      [this, success] { FinishLevel(success); });
}

void GameOverPanel::CreditReward(int reward) {
    // Earning comes before saving so that the write includes the new balance.
    PlayerData::Instance().EarnCurrency(reward);
    MorStats::PlayerStats::SaveDirtyStatsToDisk();
}

void GameOverPanel::FinishLevel(bool success) {
    // The level kind and number are read before Dispose and ClosePanel, so the choice of the next
    // level does not depend on what those calls change.
    const bool wasDragLevel = IsDragLevel();
    const int playerLevel = PlayerData::Instance().PlayerLevel();
    Flow().Dispose();
    ClosePanel();
    // The last level number stays the last: the player replays it rather than wrap to 1.
    const int nextLevel = Saturated(std::int64_t{playerLevel} + 1);
    // At PlayerLevel 7 a drag race loads 7 again, won or lost, while a runner level loads 8.
    LoadLevel(wasDragLevel ? playerLevel : nextLevel, wasDragLevel, success);
}

void GameOverPanel::LoadLevel(int levelToLoad, bool wasDragLevel, bool success) {
    // DragLevel is raised before the load, so the flow already sees the new number: a race won at
    // 3 loads with 4.
    if (wasDragLevel && success)
        PlayerData::Instance().SetDragLevel(PlayerData::Instance().DragLevel() + 1);
    Flow().LoadLevel(levelToLoad);
}

void GameOverPanel::Close() {
    // Hides the same group that Open showed, chosen by the same flag.
    Platform::GameObject* group = _adsAvailable ? _uiGroupWithAd.GroupMainObject.Get()
                                                : _uiGroupWithNoAd.GroupMainObject.Get();
    if (group)
        group->SetActive(false);
    PanelView::Close();
}

void GameOverPanel::OnDestroy() {
    // These tweens run closures on the panel or move objects it refers to, so they are stopped
    // before the base class tears down.
    _emojiBackgroundTweener.Kill();
    _countDownTween.Kill();
    if (_uiGroupWithAd.MultiplierGauge)
        Platform::Tween::Kill(*_uiGroupWithAd.MultiplierGauge);
    PanelView::OnDestroy();
}

}  // namespace Brisa::Game
