#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Process.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace {

// A class of the kind the game has: static events and a count of the run.
class Announcer {
    struct State {
        engine::Event<int> OnNumber;
        engine::Event<> OnDone;
        engine::Event<> OnReset;
        int calls{};
    };

public:
    static constexpr engine::PerProcess<&State::OnNumber> OnNumber{};
    static constexpr engine::PerProcess<&State::OnDone> OnDone{};
    static constexpr engine::PerProcess<&State::OnReset> OnReset{};
    static constexpr engine::PerProcess<&State::calls> calls{};
};

// A dialog class stamped out twice, as dialogs written from one another are: each
// side has the same flag and the same event under the same names.
template <int Side>
class Dialog {
    struct State {
        int isX2Coins{};
        engine::Event<> OnClosed;
    };

public:
    static constexpr engine::PerProcess<&State::isX2Coins> isX2Coins{};
    static constexpr engine::PerProcess<&State::OnClosed> OnClosed{};
};
using LeftDialog = Dialog<0>;
using RightDialog = Dialog<1>;

// Subscribes in Awake and never unsubscribes: its handler would touch freed memory
// if the event called it after the object went.
class Careless : public engine::Component {
public:
    void Awake() override {
        Announcer::OnNumber.Add(this, [this](int n) { heard.push_back(n); });
    }
    std::vector<int> heard;
};

// A plain function static and not a process value: it has to survive Restart so that the
// destructors below can report into it.
std::vector<std::string>& Gone() {
    static std::vector<std::string> gone;
    return gone;
}
struct First {
    ~First() { Gone().push_back("first"); }
};
struct Second {
    ~Second() {
        // A value that goes may still reach for another of the same process.
        engine::Process::Current().Get<First>();
        Gone().push_back("second");
    }
};

TEST(ProcessTest, ARestartLeavesNoneOfTheOldValuesAndDropsThemNewestFirst) {
    Announcer::calls = 3;
    // The result is kept in a variable because the listener lives only as long as its
    // Subscription.
    const auto handler = Announcer::OnDone.Subscribe([] { ++Announcer::calls.Value(); });
    // Get makes the value on first use, so these two lines set the order of creation that the
    // Restart must reverse.
    engine::Process::Current().Get<First>();
    engine::Process::Current().Get<Second>();
    Gone().clear();

    engine::Process::Restart();

    EXPECT_EQ((std::vector<std::string>{"second", "first"}), Gone());
    EXPECT_EQ(Announcer::calls.Value(), 0);
    EXPECT_EQ(Announcer::OnDone.Count(), 0u);
    // Invoked on the new process's event; the old listener would have raised calls to 1.
    Announcer::OnDone.Invoke();
    EXPECT_EQ(Announcer::calls.Value(), 0) << "the old process's listener went with it";
}

TEST(ProcessTest, HandlesWithTheSameTypeButAnotherNameAreApart) {
    int numbers = 0, dones = 0, resets = 0;
    const auto a = Announcer::OnNumber.Subscribe([&](int) { ++numbers; });
    const auto b = Announcer::OnDone.Subscribe([&] { ++dones; });
    const auto c = Announcer::OnReset.Subscribe([&] { ++resets; });
    Announcer::OnDone.Invoke();
    EXPECT_EQ(numbers, 0);
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(resets, 0) << "an event of the same type under another name is another event";
}

TEST(ProcessTest, TwoClassesWithTheSameHandleKeepTheirOwnValues) {
    LeftDialog::isX2Coins = 1;
    EXPECT_EQ(int(RightDialog::isX2Coins), 0);
    RightDialog::isX2Coins = 2;
    EXPECT_EQ(int(LeftDialog::isX2Coins), 1);

    int lefts = 0, rights = 0;
    const auto left = LeftDialog::OnClosed.Subscribe([&] { ++lefts; });
    const auto right = RightDialog::OnClosed.Subscribe([&] { ++rights; });
    LeftDialog::OnClosed.Invoke();
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 0) << "closing one dialog called the other's listener";
}

TEST(EventLifetimeTest, AnOwnerDestroyedWhileSubscribedIsNeverCalled) {
    testing_support::TestWorld t;
    auto& keeper = t.world().Create("Keeper").Add<Careless>();
    auto& leaver = t.world().Create("Leaver").Add<Careless>();
    t.world().FlushAwake();
    Announcer::OnNumber.Invoke(1);
    t.world().Destroy(leaver.gameObject());
    t.Step();
    Announcer::OnNumber.Invoke(2);
    // The other component's list isn't looked at, since that object was destroyed in the step
    // above.
    EXPECT_EQ((std::vector<int>{1, 2}), keeper.heard);
    EXPECT_EQ(Announcer::OnNumber.Count(), 1u);
}

TEST(EventLifetimeTest, ASubscriptionCallsWhileItLivesAndMayOutliveItsEvent) {
    std::vector<int> heard;
    // Declared outside the block so that it is still there after the event has been destroyed.
    engine::Subscription outlives;
    {
        engine::Event<int> local;
        {
            const engine::Subscription lease = local.Subscribe([&](int n) { heard.push_back(n); });
            local.Invoke(1);
        }
        local.Invoke(2);
        outlives = local.Subscribe([&](int n) { heard.push_back(10 * n); });
        local.Invoke(3);
        outlives.Cancel();
        local.Invoke(4);
        outlives = local.Subscribe([&](int n) { heard.push_back(100 * n); });
    }
    // 2 comes after the lease has ended and 4 after the Cancel, so neither is heard; 3 arrives
    // through the second listener as 30. The third listener is never invoked.
    EXPECT_EQ((std::vector<int>{1, 30}), heard);
    // Active still answers true although the event is gone.
    EXPECT_TRUE(outlives.Active());
}

} // namespace

namespace {

// A run played inside a program (a replay's verification) starts from nothing and
// leaves the program's own values as they were.
TEST(ProcessTest, AScopeRunsInAFreshProcessAndPutsTheOldOneBack) {
    engine::Process::Restart();
    Announcer::calls = 5;
    engine::Process* outer = &engine::Process::Current();
    {
        engine::Process::Scope inner;
        EXPECT_NE(&engine::Process::Current(), outer);
        EXPECT_EQ(int(Announcer::calls), 0);
        Announcer::calls = 9;
    }
    EXPECT_EQ(&engine::Process::Current(), outer);
    EXPECT_EQ(int(Announcer::calls), 5);
}

} // namespace
