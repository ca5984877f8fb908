#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A small state machine for interface looks: named states whose onEnter starts the
// motion (a tween, a routine, a sprite swap), and transitions fired by triggers or by
// bool parameters. "*" as the source means any state. The first state added is the
// default. While the component is switched off nothing happens: parameters are kept
// and evaluated once it is on again, and enabling it (re-)enters the current state.
//
// Conventions: transitions are tried in the order they were added; a trigger is used
// up by the transition it fires (a trigger may re-enter the current state); a bool
// transition never re-enters the state it would start from, so "*" with a bool does
// not restart its target every frame.
class Animator : public Component {
public:
    using OnEnter = std::function<void(GameObject&)>;
    static constexpr const char* kAnyState = "*";

    void AddState(const std::string& name, OnEnter onEnter = {});
    void AddTransition(const std::string& from, const std::string& to, const std::string& trigger);
    void AddBoolTransition(const std::string& from, const std::string& to, const std::string& boolName, bool value);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    void SetBool(const std::string& name, bool value);
    // False for a bool never set.
    bool GetBool(const std::string& name) const;

    // Enters a state at once (while switched off: makes it the state entered on enable).
    void Play(const std::string& state);
    // Back to the default state with every parameter cleared.
    void Rewind();
    const std::string& CurrentState() const { return current_; }
    bool HasState(const std::string& name) const { return states_.contains(name); }
    // How many times a state has been entered (for tests and diagnostics).
    int EnterCount(const std::string& state) const;

    void OnEnable() override;
    void Update() override;

private:
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool isTrigger = true;
        bool value = true;
    };
    void Evaluate();
    bool Fires(const Transition& t) const;
    void Enter(const std::string& state);
    bool Running() const { return IsActiveAndEnabled(); }

    std::map<std::string, OnEnter> states_;
    std::string default_;
    std::string current_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> enterCounts_;
};

} // namespace engine
