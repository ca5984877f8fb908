/*
 * Keeps an object's place in the scene tree and its effective active state, and turns changes of
 * that state into component hooks. The effective state is cached per object, so a switch or a
 * reparenting refreshes the whole subtree from the top down. SetActive refreshes that cache before
 * the hooks run, so they see the new state throughout the subtree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
    // Reads the parent's cached flag, so the parent must be refreshed before its children.
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* ch : children_) ch->RefreshActive();
}

bool GameObject::Persistent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->persistent_) return true;
    return false;
}

void GameObject::SetRunsWhilePaused(bool on) {
    if (runsWhilePaused_ == on) return;
    runsWhilePaused_ = on;
    world_->MembersChanged();
}

bool GameObject::RunsWhilePaused() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->runsWhilePaused_) return true;
    return false;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    const bool was = activeInHierarchy();
    active_ = on;
    world_->MembersChanged();
    RefreshActive();
    // Under an inactive parent the effective state stays false either way, so no hooks run.
    if (was != activeInHierarchy()) PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
    if (destroyPending_) return;
    const bool now = activeInHierarchy();
    // An object first activated after being created inactive has yet to wake, so the world wakes
    // it instead of only enabling its components.
    if (now && !awoken_) {
        world_->AwakeObject(*this);
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (!c.awoken_ || !c.enabled_) continue;
            if (now && !wasActive) world_->CallEnable(c);
            if (!now && wasActive) world_->CallDisable(c);
        }
    }
    // A child switched off itself was inactive before and stays so, hence its branch is skipped.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->PropagateActive(wasActive);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    transform_.Reparented(parent_ ? &parent_->transform_ : nullptr);
    if (parent_) parent_->children_.push_back(this);
    world_->MembersChanged();
    RefreshActive();
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (GameObject* ch : children_) {
        if (ch->name_ == name && !ch->destroyPending_) return ch;
        // Descendants of a child awaiting destruction are still searched.
        if (GameObject* found = ch->FindChild(name)) return found;
    }
    return nullptr;
}

void GameObject::AddComponent(std::unique_ptr<Component> c) {
    c->Attach(*this);
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->MembersChanged();
    // A component added to a live object wakes at once, like the rest of the object did.
    if (awoken_ && activeInHierarchy()) {
        ref.awoken_ = true;
        ref.Awake();
        // Checked again because Awake may have disabled the component or deactivated the object.
        if (ref.enabled_ && activeInHierarchy()) world_->CallEnable(ref);
    }
}

} // namespace engine
