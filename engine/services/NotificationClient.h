#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Process.h"
#include "engine/services/LocalNotification.h"

namespace engine {

// The services kit's local-notification client on the desktop. Scheduled reminders
// are kept in the settings store (one entry, "LocalNotifications"), as a phone keeps
// them on the system's side, so one that falls due while the game is closed is still
// there at the next start. The NotificationCenter shows the due ones as a toast.
// The wall clock is a setting of its own so that tests can stand in for it.
class NotificationClient {
public:
    using Clock = std::function<std::int64_t()>;
    static constexpr const char* kStoreKey = "LocalNotifications";

    // The next free identifier (the kit hands them out in order, kept across runs).
    static int NextId();
    // Keeps the notification; false (and nothing kept) when its id is already taken.
    static bool Schedule(const LocalNotification& notification);
    // Every reminder not yet shown, earliest first.
    static std::vector<LocalNotification> Scheduled();
    static void Cancel(int id);
    // Removes and returns the reminders due by now, earliest first.
    static std::vector<LocalNotification> TakeDue();

    // Seconds since the epoch; the system clock unless a test installed one.
    static std::int64_t Now();
    static void SetClock(Clock clock);

private:
    struct State {
        Clock clock_;
    };
    static State& S() { return Process::Current().Get<State>(); }
};

} // namespace engine
