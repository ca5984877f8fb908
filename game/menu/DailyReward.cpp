/*
 * Decides from a stored record of the last claim whether the gift can be taken. Without a record
 * Start() offers it at once; otherwise CheckTime() gets the time from TimeManager, and
 * updateTime() compares it with the record and unlocks the button or sets up the countdown that
 * Update() runs. A claim first writes the standby mark through ShowRewardUI(), then starts a check
 * that turns the mark into a time and date. The end of the countdown starts another check and does
 * not unlock the gift itself.
 */
#include "game/menu/DailyReward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/NotificationClient.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Wallet.h"
#include "game/menu/RewardUIController.h"
#include "game/menu/TimeManager.h"
#include "game/services/NetworkTime.h"

namespace brawler {
namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

} // namespace

void DailyReward::Awake() {
    if (timerButton) timerButton->onClick.Add(this, &DailyReward::rewardClicked);
    ShowOffline(false);
}

void DailyReward::Start() {
    if (dailyRewardBtn && !dailyRewardAnimator) dailyRewardAnimator = dailyRewardBtn->Get<engine::Animator>();
    // An empty record means no claim yet, which needs no network time. Both a standby mark and a
    // stored time go through a check.
    if (StoredTimer().empty()) {
        enableButton();
    } else {
        disableButton();
        StartCheck();
    }
}

void DailyReward::OnDestroy() {
    if (timerButton) timerButton->onClick.Remove(this, &DailyReward::rewardClicked);
    if (subscribed_) RewardUIController::RewardUIClosed.Remove(this, &DailyReward::OnRewardUIClosed);
}

std::string DailyReward::StoredTimer() const { return Store().GetString(TIMER_KEY, ""); }

void DailyReward::Update() {
    if (!_timerIsReady || _timerComplete || WaitSeconds() <= 0) return;
    // _value is the fraction of the wait still to run, from 1 down to 0. With the default wait of
    // 7200 s, one second takes off 1/7200.
    _value -= engine::Time::DeltaTime() / float(WaitSeconds());
    if (_progress) _progress->fillAmount = std::clamp(_value, 0.0f, 1.0f);
    ShowTimeLeft();
    if (_value <= 0.0f) {
        // The local count only triggers a new check; the network time then decides whether the
        // gift opens.
        validateTime();
        _timerComplete = true;
    }
}

void DailyReward::SetAnimator(bool active) {
    if (!dailyRewardAnimator) return;
    dailyRewardAnimator->SetBool("activate", active);
    dailyRewardAnimator->SetBool("deactivate", !active);
}

void DailyReward::ShowOffline(bool on) {
    if (offlineHint) offlineHint->gameObject().SetActive(on);
}

void DailyReward::enableButton() {
    claimable_ = true;
    if (timerButton) timerButton->SetInteractable(true);
    if (timeLabel) timeLabel->SetText("CLAIM");
    if (_progress) _progress->fillAmount = 0.0f;
    SetAnimator(true);
    // The reminder is set for REMINDER_SECONDS after the gift becomes claimable, not for the
    // moment it does.
    CreateNotificationWithInterval(REMINDER_SECONDS);
}

void DailyReward::disableButton() {
    claimable_ = false;
    if (timerButton) timerButton->SetInteractable(false);
    if (timeLabel) timeLabel->SetText("WAIT");
    SetAnimator(false);
}

void DailyReward::StartCheck() {
    // Only one CheckTime() runs at a time; a second request just cuts its retry wait short.
    if (checking_) {
        hurry_ = true;
        return;
    }
    StartRoutine(CheckTime());
}

engine::Routine DailyReward::CheckTime() {
    checking_ = true;
    // This stops the countdown in Update() while the check runs, so it cannot overwrite the "---"
    // label.
    _timerIsReady = false;
    for (;;) {
        disableButton();
        if (timeLabel) timeLabel->SetText("---");
        const engine::Ref<TimeManager> clock = TimeManager::sharedInstance;
        bool answered = false;
        if (clock) {
            // Request() hands out a ticket, and the loop waits until the number of answers has
            // reached it, so an earlier answer is not taken for this one. The reference is tested
            // each frame: if the clock goes away, the wait ends as a failed try.
            const int ticket = clock->Request();
            while (clock && clock->Answers() < ticket) co_await engine::NextFrame{};
            answered = clock && clock->LastOk();
        }
        if (answered) break;
        // No time from the network: the gift stays where it is; ask again later.
        retryDelay_ = retryDelay_ <= 0.0f ? FIRST_RETRY_SECONDS : std::min(retryDelay_ * 2.0f, LAST_RETRY_SECONDS);
        ShowOffline(true);
        hurry_ = false;
        // Unscaled time keeps the retries coming even when the game's time scale is 0.
        const double until = engine::Time::UnscaledNow() + retryDelay_;
        while (!hurry_ && engine::Time::UnscaledNow() < until) co_await engine::NextFrame{};
        hurry_ = false;
    }
    // The check is marked finished before updateTime() acts on the answer, so a check asked for
    // from there on starts a new routine.
    checking_ = false;
    retryDelay_ = 0.0f;
    ShowOffline(false);
    updateTime();
}

void DailyReward::updateTime() {
    const TimeManager* clock = TimeManager::sharedInstance.Get();
    if (!clock) return;
    const std::string timer = StoredTimer();
    if (timer == STANDBY) {
        // Time and date in one transaction: a record with the time of this claim and
        // the date of an older one would read as claimable again. Another copy of the
        // game may have recorded it first; its record stands.
        Store().Transact([clock] {
            if (Store().GetString(TIMER_KEY, "") != STANDBY) return false;
            Store().SetString(TIMER_KEY, clock->getCurrentTimeNow());
            Store().SetInt(DATE_KEY, clock->getCurrentDateNow());
            return true;
        });
        // The record is read again from the store, so this works whichever copy wrote it. Just
        // after a claim the elapsed time is 0 and the full wait begins.
        _configTimerSettings();
        return;
    }
    if (timer.empty()) return;
    const int stored = Store().GetInt(DATE_KEY, 0);
    const int today = clock->getCurrentDateNow();
    // An earlier date unlocks at once, however little of the wait has passed: a claim at 23:30
    // opens again after midnight. Only on the same day does the time count.
    if (stored < today) enableButton();
    else if (stored == today) _configTimerSettings();
    // A stored date later than the network's: stays locked, showing "---".
}

void DailyReward::_configTimerSettings() {
    const TimeManager* clock = TimeManager::sharedInstance.Get();
    const auto start = NetworkTime::ParseTimeOfDay(StoredTimer());
    const auto now = clock ? NetworkTime::ParseTimeOfDay(clock->getCurrentTimeNow()) : std::nullopt;
    if (!start || !now) {
        // A damaged record cannot say when the wait ends: it is treated as just claimed.
        engine::Log::Warning("Stored gift time is not readable; the wait starts again");
        if (now && clock) Store().SetString(TIMER_KEY, clock->getCurrentTimeNow());
        _startTime = now.value_or(0);
    } else {
        _startTime = *start;
    }
    _endTime = WaitSeconds();
    // A claim at 10:00:00 (36000) checked at 10:30:00 (37800) gives 1800 s elapsed; of the default
    // 7200 s, 5400 remain and the fill starts at 0.75. If the current time cannot be read, elapsed
    // is 0 and the whole wait runs.
    const int elapsed = now.value_or(_startTime) - _startTime;
    _remainingTime = _endTime - elapsed;
    setProgressWhereWeLeftOff();
    if (elapsed >= _endTime) {
        _timerComplete = true;
        enableButton();
    } else {
        _timerComplete = false;
        disableButton();
        // Update() counts only once this is set, so _value has to be in place before it.
        _timerIsReady = true;
        ShowTimeLeft();
    }
}

void DailyReward::ShowTimeLeft() {
    if (timeLabel) timeLabel->SetText(TimeLeftText(std::max(_value, 0.0f) * float(WaitSeconds())));
}

std::string DailyReward::TimeLeftText(float seconds) {
    // Rounding up turns 7198.2 s into 7199, shown as "1:59:59".
    const int total = std::max(0, int(std::ceil(seconds)));
    const int h = total / 3600, m = total / 60 % 60, s = total % 60;
    const auto twoDigits = [](int part) { return (part < 10 ? "0" : "") + std::to_string(part); };
    return std::to_string(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

void DailyReward::setProgressWhereWeLeftOff() {
    // The test avoids dividing by zero when the wait is set to 0.
    _value = _endTime > 0 ? std::clamp(float(_remainingTime) / float(_endTime), 0.0f, 1.0f) : 0.0f;
    if (_progress) _progress->fillAmount = _value;
}

void DailyReward::validateTime() {
    engine::Log::Info("==> Validating time to make sure no speed hack!");
    StartCheck();
}

void DailyReward::rewardClicked() {
    if (!claimable_) return;
    const RewardUIController* popup = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr;
    if (popup && popup->IsRewarding()) return; // the pop-up would not take it: keep the gift
    SetAnimator(false);
    const int drawn = engine::Random::Range(minRewardCoinValue, maxRewardCoinValue + 1);
    // Integer division rounds down to a multiple of 5: a draw of 37 pays 35.
    const int reward = drawn / 5 * 5;
    ShowRewardUI(reward);
    // This must follow ShowRewardUI(), which writes the mark the check replaces. It also runs
    // after a refused claim, so the button is set again from the stored record.
    StartCheck();
}

void DailyReward::CreateNotificationWithInterval(int delay) {
    engine::LocalNotification n;
    n.id = engine::NotificationClient::NextId();
    n.title = "Your gift is ready to be opened";
    n.body = "Tap to claim awesome gift";
    n.sound = "notifications_test_sound.wav";
    n.smallIcon = "notifications_test_icon.png";
    n.fireAt = engine::NotificationClient::Now() + delay;
    engine::NotificationClient::Schedule(n);
}

bool DailyReward::StoredRecordAllowsClaim() const {
    const std::string timer = StoredTimer();
    if (timer.empty()) return true;
    if (timer == STANDBY) return false;
    const TimeManager* clock = TimeManager::sharedInstance.Get();
    if (!clock || clock->getCurrentTimeNow().empty()) return false;
    const int stored = Store().GetInt(DATE_KEY, 0);
    const int today = clock->getCurrentDateNow();
    // Different dates settle it without the time of day; a stored date in the future refuses the
    // claim.
    if (stored != today) return stored < today;
    const auto start = NetworkTime::ParseTimeOfDay(timer);
    const auto now = NetworkTime::ParseTimeOfDay(clock->getCurrentTimeNow());
    // A time that cannot be read refuses the claim.
    return start && now && *now - *start >= WaitSeconds();
}

// The claim is decided against the stored record, not against the button: another
// copy of the game on the same save may have claimed since this one's button said
// "CLAIM". The record ("Standby") and the debt of the coins commit together, so a
// crash cannot leave a paid gift unrecorded nor a recorded one unpaid.
void DailyReward::ShowRewardUI(int reward) {
    // The record is tested and marked in one step, and a false result stops the payment. The
    // standby mark itself refuses further claims until a check replaces it.
    auto claim = [this] {
        if (!StoredRecordAllowsClaim()) return false;
        Store().SetString(TIMER_KEY, STANDBY);
        return true;
    };
    RewardUIController* popup = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr;
    // With a pop-up, the pop-up takes both reward and condition. Without one, the debt is recorded
    // here and paid further down by PayOwed().
    const bool claimed = popup ? popup->Reward(reward, claim) : Wallet::OweIf(reward, claim);
    if (!claimed) {
        engine::Log::Info("Gift already claimed; nothing paid");
        return;
    }
    if (rewardUIBG) rewardUIBG->SetActive(true);
    if (rewardUI) rewardUI->SetActive(true);
    if (!popup) {
        Wallet::PayOwed(reward);
        return;
    }
    if (!subscribed_) {
        RewardUIController::RewardUIClosed.Add(this, &DailyReward::OnRewardUIClosed);
        subscribed_ = true;
    }
}

void DailyReward::OnRewardUIClosed() {
    // The handler serves one closing and then removes itself; clearing the flag lets the next
    // claim subscribe again.
    RewardUIController::RewardUIClosed.Remove(this, &DailyReward::OnRewardUIClosed);
    subscribed_ = false;
    if (dailyRewardBtn) dailyRewardBtn->SetActive(true);
}

void DailyReward::HideRewardUI() {
    if (rewardUIBG) rewardUIBG->SetActive(false);
    if (auto* popup = rewardUI ? rewardUI->Get<RewardUIController>() : nullptr) popup->Close();
}

} // namespace brawler
