#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brawler {

class RewardUIController;

// The daily gift on the main menu: pays 20 to 50 coins, then locks for the wait or
// until the next calendar day, whichever comes first, all on the network time. States:
// never claimed ("CLAIM"), checking ("---", a request running), waiting (the time
// left, "1:59:58", and the fill counting down; "WAIT" only until the first frame of
// the count) and ready ("CLAIM"). Keys "_timer" ("Standby" while a claim
// waits for the network, else its time "hh:mm:ss") and "_date" carry it across runs.
// A check without a good answer shows "offline" and is tried again after 5 s, then
// after twice as long each time up to 5 minutes, while the menu is open.
class DailyReward : public engine::Component {
public:
    static constexpr const char* TIMER_KEY = "_timer";
    static constexpr const char* DATE_KEY = "_date";
    static constexpr const char* STANDBY = "Standby";
    static constexpr int REMINDER_SECONDS = 10800;
    static constexpr float FIRST_RETRY_SECONDS = 5.0f;
    static constexpr float LAST_RETRY_SECONDS = 300.0f;

    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::Button> timerButton;
    engine::Ref<engine::Image> _progress;
    int hours = 2;
    int minutes = 0;
    int seconds = 0;
    engine::Ref<engine::GameObject> rewardUI;
    engine::Ref<engine::GameObject> rewardUIBG;
    engine::Ref<engine::GameObject> dailyRewardBtn;
    engine::Ref<engine::Animator> dailyRewardAnimator;
    int minRewardCoinValue = 20;
    int maxRewardCoinValue = 50;
    // The short hint under the button while the time service cannot be reached.
    engine::Ref<engine::Text> offlineHint;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void rewardClicked();
    void enableButton();
    void disableButton();
    void updateTime();
    void validateTime();
    void CreateNotificationWithInterval(int delay);
    void ShowRewardUI(int reward);
    void OnRewardUIClosed();
    void HideRewardUI();

    // The wait still to run as the countdown shows it, "h:mm:ss" (whole seconds,
    // rounded up, so it reads 0:00:00 only once the wait is over).
    static std::string TimeLeftText(float seconds);

    bool Checking() const { return checking_; }
    bool TimerComplete() const { return _timerComplete; }
    float FillValue() const { return _value; }
    // The delay before the next try after a failed check (0 after a good one).
    float RetryDelay() const { return retryDelay_; }

private:
    engine::Routine CheckTime();
    // Starts a check, or hurries the one already running (a claim during a retry wait).
    void StartCheck();
    void _configTimerSettings();
    void setProgressWhereWeLeftOff();
    int WaitSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
    std::string StoredTimer() const;
    // Whether the stored record (not this copy's button) lets a claim through now,
    // on the network time of the last answer.
    bool StoredRecordAllowsClaim() const;
    void SetAnimator(bool active);
    void ShowTimeLeft();
    void ShowOffline(bool on);

    // Whether the button offers the gift ("CLAIM"): a tap claims only then.
    bool claimable_ = false;
    bool _timerComplete = false;
    bool _timerIsReady = false;
    int _startTime = 0;       // seconds of the day
    int _endTime = 0;         // the wait in seconds
    int _remainingTime = 0;
    float _value = 0.0f;
    bool checking_ = false;
    bool hurry_ = false;
    float retryDelay_ = 0.0f;
    bool subscribed_ = false;
};

} // namespace brawler
