#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Awaitables a routine may co_await.
struct WaitSeconds {
    float seconds;            // game time (scaled) unless unscaled is set
    bool unscaled = false;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition; // checked once per frame
};

// A timed routine: a coroutine that reads top to bottom and waits on game time.
// It is owned by a component (Component::StartRoutine) and only advanced by it, so it
// never runs once the owner is switched off or destroyed. Within one frame a routine
// resumes as often as its waits are covered by the frame's time (the remainder
// carries over), so a 0.02 s step runs at its true rate at any frame rate.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame, Until };
        Wait wait = Wait::None;
        float remaining = 0.0f;
        bool unscaled = false;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            remaining += w.seconds; // carries the overshoot of the previous wait
            unscaled = w.unscaled;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = Wait::Frame;
            remaining = 0.0f;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = Wait::Until;
            remaining = 0.0f;
            until = std::move(w.condition);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept
        : handle_(std::exchange(o.handle_, {})), started_(o.started_), startFrame_(o.startFrame_) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
            started_ = o.started_;
            startFrame_ = o.startFrame_;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Runs the body up to its first wait (as soon as it is started, like a call).
    // frame is the frame number it starts in: that frame's time does not count.
    void Begin(unsigned long long frame);
    // Advances by one frame of scaled (and unscaled) time; true once finished.
    bool Tick(float scaledDt, float unscaledDt, unsigned long long frame);
    bool Done() const { return !handle_ || handle_.done(); }

private:
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    void Resume();

    Handle handle_{};
    bool started_ = false;
    unsigned long long startFrame_ = 0;
};

} // namespace engine
