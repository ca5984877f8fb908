/*
 * Runs a state machine driven by parameters: the setters record a trigger or bool, Evaluate looks
 * for a transition that fires, and Enter switches the state and runs its callback. Setters
 * evaluate at once while the component is running, and Update evaluates again, so parameters
 * recorded earlier are still picked up. A callback may call back into the animator, so state is
 * updated and data copied before one is invoked.
 */
#include "engine/ui/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Bounds a chain of transitions in one evaluation, so two bool transitions that
// point at each other cannot loop forever.
constexpr int kMaxHops = 8;
} // namespace

void Animator::AddState(const std::string& name, OnEnter onEnter) {
    // Adding a name again replaces its callback and leaves the default state as it was.
    states_[name] = std::move(onEnter);
    if (default_.empty()) {
        default_ = name;
        if (current_.empty()) current_ = name;
    }
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& trigger) {
    transitions_.push_back({from, to, trigger, true, true});
}

void Animator::AddBoolTransition(const std::string& from, const std::string& to, const std::string& boolName,
                                 bool value) {
    transitions_.push_back({from, to, boolName, false, value});
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    if (Running()) Evaluate();
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    if (Running()) Evaluate();
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Warning("Animator state not found: " + state);
        return;
    }
    if (!Running()) {
        current_ = state;
        return;
    }
    // A trigger left over from earlier can move the animator on from the requested state within
    // this same call.
    Enter(state);
    Evaluate();
}

// Cleared bools read as false, so a transition waiting for false can leave the default state at
// the next evaluation.
void Animator::Rewind() {
    triggers_.clear();
    bools_.clear();
    if (default_.empty()) return;
    if (Running()) Enter(default_);
    else current_ = default_;
}

int Animator::EnterCount(const std::string& state) const {
    const auto it = enterCounts_.find(state);
    return it == enterCounts_.end() ? 0 : it->second;
}

void Animator::OnEnable() {
    if (!current_.empty()) Enter(current_);
    Evaluate();
}

void Animator::Update() {
    Evaluate();
}

void Animator::Evaluate() {
    for (int hop = 0; hop < kMaxHops; ++hop) {
        const Transition* fired = nullptr;
        for (const Transition& t : transitions_)
            if (Fires(t)) {
                fired = &t;
                break;
            }
        if (!fired) return;
        // Erased before Enter, so a callback that sets the same trigger again makes a new request
        // that survives.
        if (fired->isTrigger) triggers_.erase(fired->parameter);
        // Copied because a callback that adds a transition may reallocate the vector and leave
        // fired dangling.
        const std::string target = fired->to;
        Enter(target);
        if (!Running()) return;   // an onEnter may switch the animator off
    }
}

bool Animator::Fires(const Transition& t) const {
    if (t.from != kAnyState && t.from != current_) return false;
    // A trigger whose target state does not exist is not used up; it stays set until the state is
    // added.
    if (!HasState(t.to)) return false;
    if (t.isTrigger) return triggers_.contains(t.parameter);
    if (t.to == current_) return false;
    return GetBool(t.parameter) == t.value;
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    ++enterCounts_[state];
    const auto it = states_.find(state);
    if (it != states_.end() && it->second) {
        // Copy first: the callback may add states and so touch the map.
        const OnEnter onEnter = it->second;
        onEnter(gameObject());
    }
}

} // namespace engine
