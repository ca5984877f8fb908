#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/LocalNotification.h"

namespace engine {

class GameObject;
class World;

// Delivers the local notifications that fall due while the game runs (and those that
// fell due while it was closed, at the first look after start) as a toast sliding in
// at the top of the screen, one after another. It looks twice a second on unscaled
// time, so a paused game still shows them. Lives on a persistent object.
class NotificationCenter : public Component {
public:
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr float kToastSeconds = 4.0f;
    static constexpr int kSortOrder = 29500;

    // The center of the world, made (on a persistent top canvas) when there is none.
    static NotificationCenter& Ensure(World& world);

    // The toasts shown so far in this run, for the log and tests.
    int ShownCount() const { return shown_; }
    bool ToastShowing() const { return bool(toast_); }

    void Start() override;
    void Update() override;

private:
    void CheckDue();
    void ShowNext();
    void BuildToast(const LocalNotification& n);

    std::deque<LocalNotification> queue_;
    Ref<GameObject> toast_;
    float untilCheck_ = 0.0f;
    float toastLeft_ = 0.0f;
    int shown_ = 0;
};

} // namespace engine
