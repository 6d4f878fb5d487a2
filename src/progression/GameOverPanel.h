#pragma once
// The game over panel ("GameOverPanel"): pays the level's reward and moves on to the next
// level.
//
// Two layouts, chosen by "_adsAvailable": the gauge layout (AdGroup) with a needle that
// sweeps the multiplier cells and a second, "reject" button; the plain layout (NonAdGroup)
// with one button. The first Open binds the chosen layout (claim button, earned-amount
// label, coin start, cell labels "x<value>"); every Open refreshes the amounts, headline,
// emoji spin, gauge and button handlers from the GameOverPanelParams.
//
// The gauge needle goes back and forth between the two end points in 0.6 s on real time;
// the multiplier is that of the first cell (in list order) whose world x is strictly right
// of the needle, else the last cell's. The shown amount is multiplier × EarnedCoin.
//
// A press (handled once per opening) stops the gauge, counts the amount label down to 0
// (1 s, real time), hides the claim button and flies the coins; the reward is credited
// once, when the first coin lands, and when the last lands the level is disposed, the panel
// closes and the next level loads: the same PlayerLevel after a drag race (DragLevel + 1
// when the race was won), PlayerLevel + 1 after a runner level. With nothing to pay the
// level loads at once.
//
// After a drag race both buttons of either layout follow the race's outcome, so a lost race
// never raises DragLevel; after a runner level both buttons advance.
//
// Sound forms of what could break: the multiplied amount saturates at the int range
// instead of wrapping; at the last level number (2147483647) the next level is that number
// again; an empty "_multiplierFields" multiplies by 1 with a logged error; without a
// LevelController (while the application quits) the panel logs that it cannot go on. The credited
// reward is written to disk at once (PlayerStats::SaveDirtyStatsToDisk).
//
// The level flow is reached through GameOverLevelFlow; by default it is the scene's
// LevelController (SetLevelFlow replaces it, for instance in tests).
//
// Editor fields: "_victoryEmoji", "_defeatEmoji" (Image), "_multiplierFields" (list of
// {"Field": RectTransform, "FieldText": Text, "MultiplierValue": int}), "_topArea",
// "_currencyElement", "_emojiArea" (RectTransform, unused by the logic),
// "_levelCompleteMessage" (Text), "_movingCoin" (MovingCoinAnimator), "_emojiBackground"
// (GameObject), "_emojiImage" (Image), "_rejectButton" (Button), "_rejectButtonText",
// "_multipliedAmountText" (Text), "_uiGroupWithAd" (AdGroup record), "_uiGroupWithNoAd"
// (NonAdGroup record), "_adsAvailable" (bool).

#include <memory>
#include <vector>

#include "flow/level/GameOverPanelParams.h"
#include "navigation/PanelView.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progression/MovingCoinAnimator.h"

namespace Brisa::Game {

struct MultiplierField {
    Platform::Ref<Platform::RectTransform> Field;
    Platform::Ref<Platform::Text> FieldText;
    int MultiplierValue = 1;
    void Reflect(Platform::FieldVisitor& visitor);
};

struct AdGroup {
    Platform::Ref<Platform::RectTransform> MultiplierArea;
    Platform::Ref<Platform::RectTransform> EarnedAmountArea;
    Platform::Ref<Platform::GameObject> GroupMainObject;
    Platform::Ref<Platform::Text> EarnedAmountText;
    Platform::Ref<Platform::Button> ClaimButton;
    Platform::Ref<Platform::Text> ClaimButtonText;
    Platform::Ref<Platform::RectTransform> MultiplierGauge;
    Platform::Ref<Platform::RectTransform> MultiplierGaugeStartPos;
    Platform::Ref<Platform::RectTransform> MultiplierGaugeEndPos;
    Platform::Ref<Platform::RectTransform> InitialCoinTransform;
    void Reflect(Platform::FieldVisitor& visitor);
};

struct NonAdGroup {
    Platform::Ref<Platform::RectTransform> EarnedAmountArea;
    Platform::Ref<Platform::GameObject> GroupMainObject;
    Platform::Ref<Platform::Button> ClaimButton;
    Platform::Ref<Platform::Text> ClaimButtonText;
    Platform::Ref<Platform::Text> EarnedAmountText;
    Platform::Ref<Platform::RectTransform> InitialCoinTransform;
    void Reflect(Platform::FieldVisitor& visitor);
};

// What the panel needs from the level flow.
class GameOverLevelFlow {
public:
    virtual ~GameOverLevelFlow() = default;
    virtual bool IsLoadingDragLevel() const = 0;
    virtual void Dispose() = 0;
    virtual void LoadLevel(int levelNo) = 0;
};

class GameOverPanel : public TillerNavigation::PanelView {
public:
    static constexpr float GaugeDuration = 0.6f;
    static constexpr float CountDownDuration = 1.0f;
    static constexpr float EmojiTurnDuration = 5.0f;

    GameOverPanel();
    ~GameOverPanel() override;

    void Open(TillerNavigation::PanelParamsPtr panelParams) override;
    void Close() override;
    void OnClaimButtonClicked();
    void OnRestartButtonClicked();
    void MultiplierMovement(bool isEnabled);

    // The multiplier of the cell the needle at world x selects.
    int MultiplierAt(float needleWorldX) const;
    int ResultEarnedAmount() const { return _resultEarnedAmount; }
    void SetLevelFlow(GameOverLevelFlow* flow) { _levelFlow = flow; }

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void InitializeLayout();
    void RefreshContents();
    void RefreshHeadline();
    void RefreshEmoji();
    void RefreshButtons();
    void OnGaugeUpdate();
    void HandlePress(bool success);
    static void CreditReward(int reward);
    void FinishLevel(bool success);
    void LoadLevel(int levelToLoad, bool wasDragLevel, bool success);
    bool IsDragLevel() const;
    GameOverLevelFlow& Flow();
    void ShowAmount(int amount);

    Platform::Ref<Platform::Image> _victoryEmoji;
    Platform::Ref<Platform::Image> _defeatEmoji;
    std::vector<MultiplierField> _multiplierFields;
    Platform::Ref<Platform::RectTransform> _topArea;
    Platform::Ref<Platform::RectTransform> _currencyElement;
    Platform::Ref<Platform::RectTransform> _emojiArea;
    Platform::Ref<Platform::Text> _levelCompleteMessage;
    Platform::Ref<MovingCoinAnimator> _movingCoin;
    Platform::Ref<Platform::GameObject> _emojiBackground;
    Platform::Ref<Platform::Image> _emojiImage;
    Platform::Ref<Platform::Button> _rejectButton;
    Platform::Ref<Platform::Text> _rejectButtonText;
    Platform::Ref<Platform::Text> _multipliedAmountText;
    AdGroup _uiGroupWithAd;
    NonAdGroup _uiGroupWithNoAd;
    bool _adsAvailable = false;
    Platform::Ref<Platform::Text> _earnedAmountText;
    Platform::Ref<Platform::Button> _claimButton;
    Platform::Ref<Platform::Text> _claimButtonText;
    Platform::TweenHandle _emojiBackgroundTweener;
    Platform::TweenHandle _countDownTween;
    bool _isFirstOpen = true;
    bool _pressHandled = false;
    std::shared_ptr<GameOverPanelParams> _panelParams;
    int _resultEarnedAmount = 0;
    mutable bool _reportedNoMultipliers = false;
    int _countDownValue = 0;
    std::unique_ptr<GameOverLevelFlow> _defaultFlow;
    GameOverLevelFlow* _levelFlow = nullptr;
};

inline const Platform::ComponentType<GameOverPanel> kGameOverPanelComponentType{"GameOverPanel"};

}  // namespace Brisa::Game
