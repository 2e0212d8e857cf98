/*
 * Owns the objects of a scene and drives their components through their lives: filed when
 * attached, Awake and OnEnable on activation, Start from a queue, then the frame's steps, and
 * OnDisable and OnDestroy on the way out. Destruction is queued by Destroy and carried out by
 * FlushDestroyed, so a component can ask for it from inside a callback. Components are filed by
 * class and objects by tag in arrays that fill a gap with another entry; removal is cheap but
 * shuffles the order, which is why FindAll and FindWithTag sort by scene position.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/log.h"

namespace hs {

World::~World() {
    // Objects go without callbacks when the engine itself goes.
    roots_.clear();
    owned_.clear();
}

Object* World::CreateObject(std::string name, Object* parent) {
    Object* o = CreateDetached(std::move(name), parent);
    o->attached_ = parent ? parent->attached_ : true;
    if (o->attached_) FileTag(*o);
    if (!parent) roots_.push_back(o);
    o->RefreshActive(parent ? parent->activeInHierarchy_ : true);
    return o;
}

// The world owns even a detached object through owned_; parent and child links are plain pointers.
// AttachRoot later brings the tree to life, or DiscardDetached frees it.
Object* World::CreateDetached(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>();
    Object* o = owned.get();
    o->world_ = this;
    o->name = std::move(name);
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    owned_.push_back(std::move(owned));
    return o;
}

void World::AttachRoot(Object* root, Object* parent) {
    // Put the whole tree in place first (its objects are still inactive, so
    // this only files the components in their step lists), then run the
    // lifecycle from the root down.
    std::function<void(Object&)> attach = [&](Object& o) {
        o.attached_ = true;
        FileTag(o);
        for (auto& c : o.components_) OnComponentAdded(*c);
        for (auto* ch : o.children_) attach(*ch);
    };
    attach(*root);
    ++changes_;
    if (parent) {
        root->parent_ = parent;
        parent->children_.push_back(root);
        root->Moved();
    } else {
        roots_.push_back(root);
    }
    root->RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

// Only links the tree under its new parent: nothing is filed and no callback runs. The root must
// have no parent yet, as an old link is not undone.
void World::AdoptDetached(Object* root, Object* parent) {
    root->parent_ = parent;
    parent->children_.push_back(root);
    root->Moved();
}

// For trees that were never attached: no callback runs, and the step, class and tag lists, which
// would keep dangling pointers, are not touched.
void World::DiscardDetached(Object* root) {
    std::vector<Object*> doomed;
    std::function<void(Object*)> collect = [&](Object* o) {
        doomed.push_back(o);
        for (auto* ch : o->children_) collect(ch);
    };
    collect(root);
    if (root->parent_) std::erase(root->parent_->children_, root);
    std::erase_if(owned_, [&](auto& p) {
        return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
    });
}

void World::OnComponentAdded(Component& c) {
    Object& o = c.object();
    if (!o.attached_) return;
    const ClassInfo& cls = c.classInfo();
    uint32_t bits[] = {kStepUpdate, kStepLateUpdate, kStepFixedUpdate};
    for (int s = 0; s < kStepListCount; ++s) {
        if (!(cls.steps & bits[s]) || c.bucketIndex_[s] != UINT32_MAX) continue;
        auto& byClass = lists_[s];
        if (byClass.size() <= cls.index) {
            byClass.resize(cls.index + 1);
            steppers_[s].resize(cls.index + 1);
        }
        c.bucketIndex_[s] = uint32_t(byClass[cls.index].size());
        byClass[cls.index].push_back(&c);
    }
    FileMember(c);
    ++changes_;
    if (!o.activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        if (cls.steps & kStepAwake) Guard(c, "Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && o.activeInHierarchy_) {
        if (cls.steps & kStepOnEnable) Guard(c, "OnEnable", [&] { c.OnEnable(); });
        QueueStart(c);
    }
}

void World::BecameActive(Object& o) {
    ++changes_;
    SetMembersActive(o, true);
    // Components started in an earlier spell of activity step again at once; the others join in
    // RunStarts, after their Start.
    for (auto& c : o.components_) RefreshStepping(*c);
    // By index, with the size and the active state read each turn: a callback may add components
    // to the object or deactivate it.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (c.destroyQueued_) continue;
        uint32_t steps = c.classInfo().steps;
        if (!c.awoken_) {
            c.awoken_ = true;
            if (steps & kStepAwake) Guard(c, "Awake", [&] { c.Awake(); });
        }
        if (c.enabled_ && o.activeInHierarchy_) {
            if (steps & kStepOnEnable) Guard(c, "OnEnable", [&] { c.OnEnable(); });
            QueueStart(c);
        }
    }
}

void World::BecameInactive(Object& o) {
    ++changes_;
    SetMembersActive(o, false);
    for (auto& c : o.components_) RefreshStepping(*c);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        c.StopAllRoutines();
        if (c.enabled_ && c.awoken_ && (c.classInfo().steps & kStepOnDisable))
            Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::ComponentEnabledChanged(Component& c, bool on) {
    ++changes_;
    uint32_t steps = c.classInfo().steps;
    if (on) {
        if (!c.awoken_) {
            c.awoken_ = true;
            if (steps & kStepAwake) Guard(c, "Awake", [&] { c.Awake(); });
        }
        if (steps & kStepOnEnable) Guard(c, "OnEnable", [&] { c.OnEnable(); });
        QueueStart(c);
    } else if (steps & kStepOnDisable) {
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void World::RunStarts() {
    // Components enabled by a Start get theirs in the same pass, after it returns.
    for (int pass = 0; !startQueue_.empty(); ++pass) {
        if (pass == 1000) {
            LogLine("Start steps keep enabling components; {} left for the next frame",
                    startQueue_.size());
            return;
        }
        std::vector<Ref<Component>> queue;
        // Swapped out first, as a Start may append to startQueue_ and that would invalidate the
        // loop; the newcomers form the next pass.
        queue.swap(startQueue_);
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks: a component passed over for being inactive can then be
            // queued again when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || c->destroyQueued_ || c->object().destroyQueued_ ||
                !c->isActiveAndEnabled())
                continue;
            // Set before the call, so a Start that throws is not tried again and the component
            // still begins to step.
            c->started_ = true;
            if (c->classInfo().steps & kStepStart) Guard(*c, "Start", [&] { c->Start(); });
            // The component joins the steppers here, so its first Update comes after Start; one
            // that disabled itself in Start stays out.
            RefreshStepping(*c);
        }
    }
}

void World::RefreshStepping(Component& c) {
    const bool want = c.started_ && c.enabled_ && c.object_->activeInHierarchy_;
    if (want == c.stepping_) return;
    c.stepping_ = want;
    const uint32_t cls = c.classInfo().index;
    for (int s = 0; s < kStepListCount; ++s) {
        if (c.bucketIndex_[s] == UINT32_MAX) continue;
        if (want)
            AddStepper(s, cls, c);
        else
            RemoveStepper(s, cls, c);
    }
}

// steppers_ holds the stepping members of a class list sorted by bucketIndex_, which this binary
// search relies on. With turns 0, 2 and 5 in the list, turn 2 gives position 1, and turn 3 gives
// position 2, where it would be inserted.
std::vector<Component*>::iterator World::TurnOf(std::vector<Component*>& steppers, int list,
                                                uint32_t turn) {
    return std::lower_bound(
        steppers.begin(), steppers.end(), turn,
        [list](const Component* a, uint32_t t) { return a->bucketIndex_[list] < t; });
}

void World::AddStepper(int list, uint32_t cls, Component& c) {
    auto& steppers = steppers_[list][cls];
    auto at = TurnOf(steppers, list, c.bucketIndex_[list]);
    if (pass_.list == list && pass_.cls == cls) {
        // Keeps next on the component that is due next. With next at 3, an insertion at 1 moves it
        // to 4; one at 3 leaves it, and the newcomer is visited next.
        if (size_t(at - steppers.begin()) < pass_.next) ++pass_.next;
        // Tells RunStepOf to fetch the array and its size again, as the insertion may move the
        // storage.
        ++pass_.edits;
    }
    steppers.insert(at, &c);
}

void World::RemoveStepper(int list, uint32_t cls, Component& c) {
    auto& steppers = steppers_[list][cls];
    auto at = TurnOf(steppers, list, c.bucketIndex_[list]);
    if (pass_.list == list && pass_.cls == cls) {
        if (size_t(at - steppers.begin()) < pass_.next) --pass_.next;
        ++pass_.edits;
    }
    steppers.erase(at);
}

// One step over every class: a component whose turn has not come when it is
// switched on or off is visited or not as it then is, as if each were
// checked at its turn.
void World::RunStep(StepList list) {
    StepPass outer = pass_;
    auto& byClass = steppers_[list];
    const auto& classes = Registry::Get().All();
    for (uint32_t k : Registry::Get().UpdateOrder()) {
        if (k >= byClass.size() || byClass[k].empty()) continue;
        // Components filed during the pass wait for the next one: only a
        // start pass makes them steppers.
        pass_ = {list, k, 0, 0};
        classes[k]->runStep[list](byClass, pass_);
    }
    // A step run from inside another (a frame advanced by a component) may
    // have changed the outer step's list: its runner reads it again.
    ++outer.edits;
    pass_ = outer;
}

// Phase 0 is enter, 1 is stay and any other value exit. An inactive target gets none of them, exit
// included, and a callback that deactivates it ends the round.
void World::SendTrigger(Object& target, int phase, Object& other) {
    if (!target.activeInHierarchy_ || target.destroyQueued_) return;
    for (size_t i = 0; i < target.components_.size(); ++i) {
        Component& c = *target.components_[i];
        if (!(c.classInfo().steps & kStepTrigger) || c.destroyQueued_) continue;
        switch (phase) {
            case 0:
                Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
                break;
            case 1:
                Guard(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
                break;
            default:
                Guard(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
                break;
        }
        if (!target.activeInHierarchy_) return;
    }
}

void World::SendContact(Object& target, Object& other) {
    if (!target.activeInHierarchy_ || target.destroyQueued_) return;
    for (size_t i = 0; i < target.components_.size(); ++i) {
        Component& c = *target.components_[i];
        if (!(c.classInfo().steps & kStepContact) || c.destroyQueued_) continue;
        Guard(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(other); });
    }
}

// The whole subtree is marked at once but only its top is queued, since Remove takes the children
// along. A later Destroy on a marked child returns early.
void World::Destroy(Object* object) {
    if (!object || object->destroyQueued_) return;
    std::function<void(Object&)> mark = [&](Object& o) {
        o.destroyQueued_ = true;
        for (auto* ch : o.children_) mark(*ch);
    };
    mark(*object);
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    destroyComponents_.emplace_back(component);
}

void World::RemoveFromLists(Component& c) {
    const ClassInfo& cls = c.classInfo();
    for (int s = 0; s < kStepListCount; ++s) {
        uint32_t idx = c.bucketIndex_[s];
        if (idx == UINT32_MAX) continue;
        auto& v = lists_[s][cls.index];
        if (c.stepping_) RemoveStepper(s, cls.index, c);
        // The last one takes the freed turn, and its place among the steppers with it.
        Component* last = v.back();
        if (last != &c) {
            // Taken out under its old turn and put back under the new one, because TurnOf searches
            // by bucketIndex_ and the list must stay sorted. If c holds turn 1 of 0 to 4, the
            // component at turn 4 becomes turn 1.
            if (last->stepping_) RemoveStepper(s, cls.index, *last);
            v[idx] = last;
            last->bucketIndex_[s] = idx;
            if (last->stepping_) AddStepper(s, cls.index, *last);
        }
        v.pop_back();
        c.bucketIndex_[s] = UINT32_MAX;
    }
    c.stepping_ = false;
    UnfileMember(c);
    ++changes_;
}

void World::FileMember(Component& c) {
    if (c.memberIndex_ != UINT32_MAX) return;
    uint32_t cls = c.classInfo().index;
    if (members_.size() <= cls) members_.resize(cls + 1);
    auto& items = members_[cls].items;
    c.memberIndex_ = uint32_t(items.size());
    items.push_back(&c);
    if (c.object().activeInHierarchy_) SetMembersActive(c.object(), true);
}

// Moves the object's components between the active and inactive parts of
// their class lists, by swapping with the first inactive (or last active) one.
void World::SetMembersActive(Object& o, bool active) {
    for (auto& owned : o.components_) {
        Component& c = *owned;
        uint32_t idx = c.memberIndex_;
        if (idx == UINT32_MAX) continue;
        Members& m = members_[c.classInfo().index];
        if (active == (idx < m.active)) continue;
        // With A B active and C D inactive, activating D swaps it with C: A B D active, C
        // inactive. Deactivating A then swaps it with D: D B active, A C inactive.
        uint32_t to = active ? m.active++ : --m.active;
        std::swap(m.items[idx], m.items[to]);
        m.items[idx]->memberIndex_ = idx;
        c.memberIndex_ = to;
    }
}

void World::UnfileMember(Component& c) {
    uint32_t idx = c.memberIndex_;
    if (idx == UINT32_MAX) return;
    Members& m = members_[c.classInfo().index];
    // An active entry first trades places with the last active one, so that the gap filled from
    // the end lies in the inactive part. Removing A from A B C active and D E inactive leaves C B
    // active and E D inactive.
    if (idx < m.active) {
        uint32_t last = --m.active;
        std::swap(m.items[idx], m.items[last]);
        m.items[idx]->memberIndex_ = idx;
        idx = last;
    }
    m.items[idx] = m.items.back();
    m.items[idx]->memberIndex_ = idx;
    m.items.pop_back();
    // Comes after the moved entry is renumbered, since that entry is c itself when c was last.
    c.memberIndex_ = UINT32_MAX;
}

void World::FileTag(Object& o) {
    if (o.tagBucket_ != UINT32_MAX) return;
    auto bucket = std::find_if(tags_.begin(), tags_.end(),
                               [&](const TagMembers& t) { return t.tag == o.tag_; });
    // tagBucket_ is an index into tags_, so a bucket stays in place even when UnfileTag empties
    // it.
    if (bucket == tags_.end()) bucket = tags_.insert(tags_.end(), TagMembers{o.tag_, {}});
    o.tagBucket_ = uint32_t(bucket - tags_.begin());
    o.tagIndex_ = uint32_t(bucket->objects.size());
    bucket->objects.push_back(&o);
}

void World::UnfileTag(Object& o) {
    if (o.tagBucket_ == UINT32_MAX) return;
    auto& objects = tags_[o.tagBucket_].objects;
    objects[o.tagIndex_] = objects.back();
    objects[o.tagIndex_]->tagIndex_ = o.tagIndex_;
    objects.pop_back();
    o.tagBucket_ = o.tagIndex_ = UINT32_MAX;
}

// Runs the leaving steps of a subtree, children first, and unlinks it.
void World::Remove(Object* o) {
    // Backwards, because each child erases itself from children_ as it goes.
    for (size_t i = o->children_.size(); i-- > 0;) Remove(o->children_[i]);
    for (auto& c : o->components_) {
        c->StopAllRoutines();
        uint32_t steps = c->classInfo().steps;
        // An object already inactive had its OnDisable from BecameInactive, so it gets only
        // OnDestroy here. activeInHierarchy_ is cleared after the callbacks so that this test
        // still sees the old state.
        if (c->awoken_ && c->enabled_ && o->activeInHierarchy_ && (steps & kStepOnDisable))
            Guard(*c, "OnDisable", [&] { c->OnDisable(); });
        if (c->awoken_ && (steps & kStepOnDestroy)) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
        RemoveFromLists(*c);
    }
    UnfileTag(*o);
    ++changes_;
    o->activeInHierarchy_ = false;
    if (o->parent_) {
        std::erase(o->parent_->children_, o);
        o->parent_ = nullptr;
        o->Moved();
    } else {
        std::erase(roots_, o);
    }
    o->children_.clear();
    o->destroyQueued_ = true;
    o->attached_ = false;
}

void World::FlushDestroyed() {
    bool removedAny = false;
    // Repeats because OnDisable and OnDestroy may queue more; each round works on swapped-out
    // lists, so additions wait for the next one.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents_);
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            Object& o = c->object();
            c->StopAllRoutines();
            uint32_t steps = c->classInfo().steps;
            if (c->awoken_ && c->enabled_ && o.activeInHierarchy_ && (steps & kStepOnDisable))
                Guard(*c, "OnDisable", [&] { c->OnDisable(); });
            if (c->awoken_ && (steps & kStepOnDestroy))
                Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            RemoveFromLists(*c);
            std::erase_if(o.components_, [&](auto& p) { return p.get() == c; });
        }
        std::vector<Ref<Object>> objs;
        objs.swap(destroyObjects_);
        for (auto& ref : objs) {
            Object* o = ref.get();
            if (!o || !o->attached_) continue;
            Remove(o);
            removedAny = true;
        }
    }
    if (removedAny) {
        // A tree waiting for AttachRoot is detached too, but it is not marked for destruction and
        // so survives.
        std::erase_if(owned_, [](auto& p) { return !p->attached_ && p->destroyQueued_; });
    }
}

// Persistence is read on roots only: a persistent root keeps its whole tree, while the flag on a
// child does not save it. The flush also finishes off what was queued before.
void World::UnloadScene() {
    std::vector<Object*> doomed;
    for (auto* r : roots_)
        if (!r->persistent) doomed.push_back(r);
    for (auto* r : doomed) Destroy(r);
    FlushDestroyed();
}

// Visits parents before children, inactive objects included and detached trees left out. fn must
// not add or remove roots or children, since that would invalidate the loops.
void World::ForEachObject(const std::function<void(Object&)>& fn) const {
    std::function<void(Object&)> walk = [&](Object& o) {
        fn(o);
        for (auto* ch : o.children_) walk(*ch);
    };
    for (auto* r : roots_) walk(*r);
}

Object* World::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto* r : roots_) {
        if (r->name != rootName) continue;
        if (slash == std::string_view::npos) return r;
        // Roots may share a name, so a failed search below one moves on to the next: /Town/Bench
        // looks for Bench under the roots called Town until one has it.
        if (Object* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

// The place of an object in scene order: its index among its parent's
// children (or the roots), from the root down.
void World::SceneKey(const Object& o, std::vector<uint32_t>& key) const {
    key.clear();
    for (const Object* p = &o; p; p = p->parent_) {
        const auto& siblings = p->parent_ ? p->parent_->children_ : roots_;
        key.push_back(uint32_t(std::find(siblings.begin(), siblings.end(), p) - siblings.begin()));
    }
    // The walk collects indices from the object up. The second child of the third root gives 1, 2
    // and becomes 2, 1, which sorts after its parent's key of 2 alone.
    std::reverse(key.begin(), key.end());
}

void World::SceneKey(const Component& c, std::vector<uint32_t>& key) const {
    SceneKey(c.object(), key);
    const auto& on = c.object().components_;
    key.push_back(uint32_t(
        std::find_if(on.begin(), on.end(), [&](auto& p) { return p.get() == &c; }) - on.begin()));
}

// Scene order matters only between several active components; with one, or none (nullptr), the
// sort is skipped.
Component* World::FirstOf(const ClassInfo& cls) const {
    Component* first = nullptr;
    bool several = false;
    ForEachComponentOf(cls, false, [&](Component& c) {
        several = several || first;
        if (!first) first = &c;
    });
    if (!several) return first;
    return FindAll(cls, false).front();
}

std::vector<Component*> World::FindAll(const ClassInfo& cls, bool includeInactive) const {
    std::vector<Component*> out;
    ForEachComponentOf(cls, includeInactive, [&](Component& c) { out.push_back(&c); });
    SortInSceneOrder(out);
    return out;
}

std::vector<Object*> World::FindWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<Object*> out;
    auto bucket =
        std::find_if(tags_.begin(), tags_.end(), [&](const TagMembers& t) { return t.tag == tag; });
    if (bucket == tags_.end()) return out;
    for (Object* o : bucket->objects)
        if (includeInactive || o->activeInHierarchy_) out.push_back(o);
    SortInSceneOrder(out);
    return out;
}

void World::BypassTransformCache(bool on) {
    Object::cacheBypassed_ = on;
    // What was worked out before stays valid only with the cache in use.
    for (auto& o : owned_) o->Moved();
}

void LogStepError(const Component& c, const char* step, const std::exception& e) {
    LogLine("Error in {}.{} on {}: {}", c.classInfo().name, step, c.object().Path(), e.what());
}

// Logs a callback's std::exception and carries on, so the bookkeeping after it still runs: a
// component whose OnDestroy throws is taken off the lists all the same.
template <class Fn>
void World::Guard(Component& c, const char* step, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogStepError(c, step, e);
    }
}

}  // namespace hs
