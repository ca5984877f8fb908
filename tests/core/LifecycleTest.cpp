/*
 * Drives a test world by hand and checks which component hooks, timers and routines run, and in
 * what order. Components append to the shared log g_calls. A test usually builds objects, wakes
 * them with FlushAwake, empties the log, advances frames with Step or StepSeconds, and compares
 * the whole log, so a missing, extra or misplaced call fails it. The last parts cover scene
 * loading, event listeners, the component lists kept between frames, and routine order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using engine::Component;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The log is a global and outlives each test, so without this a test would start with its
    // predecessor's entries. The world needs no such reset, since gtest builds a new fixture for
    // each test.
    void SetUp() override { g_calls.clear(); }
    TestWorld t;
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
    auto& a = t.world().Create("a");
    a.Add<Recorder>("A");
    auto& b = t.world().Create("b");
    b.Add<Recorder>("B");
    // Waking goes object by object, Awake directly followed by OnEnable, while Start waits for the
    // first Step. There each hook runs for all components before the next hook begins.
    t.world().FlushAwake();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    g_calls.clear();
    t.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                                 "B.LateUpdate"}));
    g_calls.clear();
    t.world().Destroy(a);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    t.Step();
    // An object marked for destruction sits out the rest of its life.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Update", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

// Keeps every empty hook: the frame's passes leave it out once they know.
class Quiet : public Component {};

// Switches another component off from its Start, before that one's turn.
class Switcher : public Component {
public:
    // Must be set before the first Step, as Start follows it unchecked.
    Component* target = nullptr;
    void Start() override {
        g_calls.push_back("S.Start");
        target->SetEnabled(false);
    }
};

TEST_F(LifecycleTest, ComponentSwitchedOffBeforeItsStartStartsWhenSwitchedOn) {
    auto& o = t.world().Create("o");
    o.Add<Quiet>();
    auto& switcher = o.Add<Switcher>();
    o.Add<Quiet>();
    auto& late = o.Add<Recorder>("R");
    switcher.target = &late;
    t.world().FlushAwake();
    g_calls.clear();
    t.Step();
    // R was enabled by FlushAwake, so switching it off gives an OnDisable, but its Start, due
    // later in the same pass, is held back.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"S.Start", "R.OnDisable"}));
    g_calls.clear();
    for (int i = 0; i < 3; ++i) t.Step();
    EXPECT_TRUE(g_calls.empty());
    late.SetEnabled(true);
    for (int i = 0; i < 2; ++i) t.Step();
    // The held-back Start comes exactly once: the first frame gives Start, Update and LateUpdate,
    // the second only the last two.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.Update",
                                                 "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    auto& dialog = t.world().Create("dialog");
    dialog.Add<Recorder>("D");
    dialog.SetActive(false);
    t.world().FlushAwake();
    t.Step();
    EXPECT_TRUE(g_calls.empty());
    dialog.SetActive(true);
    // No Step or FlushAwake stands between, so SetActive itself must run both hooks before it
    // returns.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"D.Awake", "D.OnEnable"}));
    dialog.SetActive(false);
    EXPECT_EQ(g_calls.back(), "D.OnDisable");
}

TEST_F(LifecycleTest, ReferencesReadAbsentOnceDestroyed) {
    auto& o = t.world().Create("target");
    auto& r = o.Add<Recorder>("R");
    t.world().FlushAwake();
    engine::Ref<Recorder> ref(r);
    engine::Ref<GameObject> objRef(o);
    t.world().Destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    auto& parent = t.world().Create("parent");
    auto& child = t.world().Create("child", &parent);
    child.Add<Recorder>("C");
    t.world().FlushAwake();
    engine::Ref<GameObject> childRef(child);
    t.world().Destroy(parent);
    t.Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(t.world().ObjectCount(), 0u);
}

class Timed : public Component {
public:
    int fired = 0;
    void Arm(float delay) {
        // The callback holds a bare this, so it must not run once the component is gone.
        Schedule(delay, [this] { ++fired; });
    }
};

TEST_F(LifecycleTest, TimedRoutineFreezesAtTimeScaleZero) {
    auto& o = t.world().Create("timer");
    auto& timed = o.Add<Timed>();
    t.world().FlushAwake();
    timed.Arm(1.8f);
    engine::Time::SetTimeScale(0.0f);
    // These 5 s count for nothing at scale 0. Afterwards 1.7 s is still short of 1.8, 1.7 + 0.15 =
    // 1.85 passes it, and 3 s more show that the timer fires only once.
    t.StepSeconds(5.0f);
    EXPECT_EQ(timed.fired, 0);
    engine::Time::SetTimeScale(1.0f);
    t.StepSeconds(1.7f);
    EXPECT_EQ(timed.fired, 0);
    t.StepSeconds(0.15f);
    EXPECT_EQ(timed.fired, 1);
    t.StepSeconds(3.0f);
    EXPECT_EQ(timed.fired, 1);
}

TEST_F(LifecycleTest, RoutineNeverRunsOnceOwnerIsOffOrGone) {
    auto& a = t.world().Create("a");
    auto& off = a.Add<Timed>();
    auto& b = t.world().Create("b");
    auto& gone = b.Add<Timed>();
    t.world().FlushAwake();
    off.Arm(0.5f);
    gone.Arm(0.5f);
    off.SetEnabled(false);
    t.world().Destroy(b);
    t.Step();
    // Switching back on must not revive the timer: the following 1 s is well past its 0.5 s, yet
    // the count stays 0. Only off is read, because gone refers to a component destroyed by the
    // Step above.
    off.SetEnabled(true);
    t.StepSeconds(1.0f);
    EXPECT_EQ(off.fired, 0);
}

// The counter is held by reference across the waits, so the caller's variable must still exist
// whenever the routine resumes. It counts before it waits, which is why starting it already gives
// 1.
engine::Routine CountEvery(int& counter, int times, float step) {
    for (int i = 0; i < times; ++i) {
        ++counter;
        co_await engine::WaitSeconds{step};
    }
}

TEST_F(LifecycleTest, ShortWaitsKeepTheirRateAtAnyFrameRate) {
    auto& o = t.world().Create("counter");
    auto& c = o.Add<Timed>();
    t.world().FlushAwake();
    int counter = 0;
    // 100 rounds are more than 1 s can use up, so the loop cannot end early and hide a rate that
    // is too fast. A wait rounded up to whole frames would show as too slow: at 60 frames a
    // second, 0.02 s would take two frames and give about 30 rounds instead of 50.
    c.StartRoutine(CountEvery(counter, 100, 0.02f));
    EXPECT_EQ(counter, 1) << "a routine runs up to its first wait when started";
    t.StepSeconds(1.0f);
    // 1 s of 0.02 s steps: 50 more, give or take the frame boundary.
    EXPECT_NEAR(counter, 51, 1);
}

TEST(SceneManagerTest, LoadKeepsSurvivorsAndRejectsUnknownNames) {
    TestWorld t;
    int built = 0;
    engine::SceneManager::Register("One", [&built](engine::World& w) {
        ++built;
        w.Create("scene object");
    });
    engine::SceneManager::LoadNow(t.world(), "One");
    auto& survivor = t.world().Create("survivor");
    survivor.SetPersistent(true);
    t.world().FlushAwake();
    // Refers to the object of the first load. The second load makes another of the same name, so
    // at the end this reference reads absent while Find still succeeds.
    engine::Ref<GameObject> sceneObject(t.world().Find("scene object"));
    ASSERT_TRUE(sceneObject);
    engine::SceneManager::LoadScene("Nowhere");
    EXPECT_FALSE(engine::SceneManager::IsLoading());
    engine::SceneManager::LoadSceneAsync("One");
    EXPECT_TRUE(engine::SceneManager::IsLoading());
    // The limit of 30 frames makes a load that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 30 && engine::SceneManager::IsLoading(); ++i) t.Step();
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(sceneObject);
    EXPECT_NE(t.world().Find("survivor"), nullptr);
    EXPECT_NE(t.world().Find("scene object"), nullptr);
}

TEST(EventTest, ListenersMatchByObjectAndMethod) {
    struct Listener {
        int calls = 0;
        void OnIt(int) { ++calls; }
        void Other(int) {}
    } l;
    engine::Event<int> e;
    e.Invoke(1); // the built-in listener makes this safe
    e.Add(&l, &Listener::OnIt);
    // Adding the same pair again is not merged: one Invoke now calls it twice.
    e.Add(&l, &Listener::OnIt);
    e.Invoke(1);
    EXPECT_EQ(l.calls, 2);
    // Other was never added, so this takes nothing away. The next Remove takes only one of the two
    // equal entries, hence 2 + 1 = 3 calls and a count of 1, which leaves out the built-in
    // listener.
    e.Remove(&l, &Listener::Other);
    e.Remove(&l, &Listener::OnIt);
    e.Invoke(1);
    EXPECT_EQ(l.calls, 3);
    EXPECT_EQ(e.Count(), 1u);
}

} // namespace

namespace {

// Notes the frames it updates in.
class Updates : public Component {
public:
    explicit Updates(std::string tag) : tag_(std::move(tag)) {}
    void Update() override { g_calls.push_back(tag_); }

private:
    std::string tag_;
};

} // namespace

// The components that run a frame are kept from frame to frame: every change made
// between two frames must still reach the next one.
TEST_F(LifecycleTest, EveryChangeBetweenFramesReachesTheNextFrame) {
    engine::World& w = t.world();
    GameObject& a = w.Create("a");
    auto& aUpdates = a.Add<Updates>("a");
    GameObject& b = w.Create("b");
    auto& bUpdates = b.Add<Updates>("b");
    GameObject& c = w.Create("c");
    c.Add<Updates>("c");
    GameObject& shelf = w.Create("shelf");
    shelf.SetActive(false);
    // Stays null until the case that makes d under c; the shelf case dereferences it and so must
    // come later.
    GameObject* d = nullptr;
    w.FlushAwake();
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> updated;
    };
    // The cases build on one another and cannot be reordered: each expected list is the result of
    // all changes so far. The "nothing" and "and gone" cases check that a frame without a change
    // repeats the last result.
    const Case cases[] = {
        {"nothing", [] {}, {"a", "b", "c"}},
        {"b switched off", [&] { bUpdates.SetEnabled(false); }, {"a", "c"}},
        {"nothing again", [] {}, {"a", "c"}},
        {"c's object switched off", [&] { c.SetActive(false); }, {"a"}},
        {"d made under c, which is off",
         [&] {
             d = &w.Create("d", &c);
             d->Add<Updates>("d");
             w.FlushAwake();
         },
         {"a"}},
        {"c back on, waking d", [&] { c.SetActive(true); }, {"a", "c", "d"}},
        {"b back on", [&] { bUpdates.SetEnabled(true); }, {"a", "b", "c", "d"}},
        {"d moved onto the shelf", [&] { d->SetParent(&shelf); }, {"a", "b", "c"}},
        {"a component added to b", [&] { b.Add<Updates>("b2"); }, {"a", "b", "b2", "c"}},
        {"a's component destroyed", [&] { w.Destroy(aUpdates); }, {"b", "b2", "c"}},
        {"and gone", [] {}, {"b", "b2", "c"}},
        {"c destroyed", [&] { w.Destroy(c); }, {"b", "b2"}},
    };
    for (const Case& step : cases) {
        step.apply();
        // Cleared after the change, so only what the frame itself logs is compared.
        g_calls.clear();
        t.Step();
        EXPECT_EQ(g_calls, step.updated) << step.change;
    }
}

// Logs its tag each frame its routine runs.
engine::Routine LogEachFrame(std::string tag) {
    // Never ends by itself; it stops when its component's routines are stopped or the component is
    // switched off. The tag is taken by value, so the coroutine keeps its own copy across waits.
    for (;;) {
        g_calls.push_back(tag);
        co_await engine::NextFrame{};
    }
}

// Starts routines on others from its own routine or its Update, on cue.
class Starter : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Emptied before the call, so the function runs in one Update only.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(LifecycleTest, RoutinesRunInTheOrderOfTheirComponentsWhoeverStartedThem) {
    engine::World& w = t.world();
    auto& a = w.Create("a").Add<Starter>();
    auto& b = w.Create("b").Add<Starter>();
    auto& c = w.Create("c").Add<Starter>();
    w.FlushAwake();
    t.Step();
    // b's routine starts c's (further on) and a's (earlier), in the middle of the pass.
    b.StartRoutine([](Component& a, Component& c) -> engine::Routine {
        // The components come in as parameters because a coroutine keeps those in its frame, while
        // captures would go with the temporary lambda. This first entry is logged inside
        // StartRoutine and cleared below.
        g_calls.push_back("b");
        co_await engine::NextFrame{};
        g_calls.push_back("b");
        c.StartRoutine(LogEachFrame("c"));
        a.StartRoutine(LogEachFrame("a"));
        for (;;) {
            co_await engine::NextFrame{};
            g_calls.push_back("b");
        }
    }(a, c));
    g_calls.clear();
    t.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "c", "a"})) << "started: each runs up to its first wait";
    g_calls.clear();
    t.Step();
    // From the second frame on, the order is that of the components, not that of starting.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c"}));
    // One more, started from an Update before the frame's routines run.
    auto& d = w.Create("d").Add<Starter>();
    w.FlushAwake();
    a.onUpdate = [&d] { d.StartRoutine(LogEachFrame("d")); };
    t.Step();
    // Drops the frame in which d's routine was started; its place in the order is judged on the
    // next one.
    g_calls.clear();
    t.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c", "d"}));
    a.StopAllRoutines();
    c.SetEnabled(false);
    g_calls.clear();
    t.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "d"}));
}
