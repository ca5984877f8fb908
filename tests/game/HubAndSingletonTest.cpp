/*
 * Exercises the small shared helpers of the game code: posting events to registered listeners,
 * singletons made on demand, delayed actions and random picks from a list. The hub tests bind
 * member functions to local counters, post an event and read the counters, so the number of calls
 * tells which registrations were live. The singleton and timing tests each build a TestWorld and
 * step it by hand, and a LogCapture opened before the action under test picks out its log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Dispatcher.h"
#include "game/core/DispatcherExtension.h"
#include "game/core/RandomUtil.h"
#include "game/core/Singleton.h"
#include "game/core/UtilTask.h"
#include "support/TestWorld.h"

using namespace brawler;

namespace {

struct Counter {
    int calls = 0;
    void OnDead(engine::Object*) { ++calls; }
    void Other(engine::Object*) {}
};

class HubTest : public ::testing::Test {
protected:
};

TEST_F(HubTest, TwiceRegisteredIsCalledTwiceAndRemovedOnce) {
    Counter c;
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(&c, &Counter::OnDead));
    // The same target and method go in through a second entry point. It adds another entry instead
    // of replacing the first, so one post makes two calls.
    DispatcherExtension::RegisterListener(nullptr, EventID::EnemyDead, HubListener::Of(&c, &Counter::OnDead));
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);
    EXPECT_EQ(c.calls, 2);
    // Other was not registered, so this must leave both OnDead entries alone. The next removal
    // drops just one of them, and the second post lifts the count from 2 to 3.
    Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(&c, &Counter::Other));
    Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(&c, &Counter::OnDead));
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);
    EXPECT_EQ(c.calls, 3);
    Dispatcher::PostEvent(EventID::GameOver, nullptr); // nobody listens: nothing happens
}

TEST_F(HubTest, FirstRegistrationLogsTheEventName) {
    engine::LogCapture log;
    Counter a, b;
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(&a, &Counter::OnDead));
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(&b, &Counter::OnDead));
    EXPECT_EQ(log.Count("Add event : EnemyDead"), 1);
    // One line for two registrations: the second listener of the same event is added silently.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(HubTest, SelfRemovalTakesEffectFromNextPost) {
    struct SelfRemover {
        int calls = 0;
        void OnDead(engine::Object*) {
            ++calls;
            // Removes itself from inside the post. The listener registered after it must still be
            // called in that same post, hence 1 call here and 2 for the other over two posts.
            Dispatcher::RemoveListener(EventID::EnemyDead, HubListener::Of(this, &SelfRemover::OnDead));
        }
    } s;
    Counter after;
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(&s, &SelfRemover::OnDead));
    Dispatcher::RegisterListener(EventID::EnemyDead, HubListener::Of(&after, &Counter::OnDead));
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(after.calls, 2);
}

class Catalogue : public Singleton<Catalogue> {
public:
    // This text ends up in the object's name and in the log lines checked below.
    static const char* ClassName() { return "Catalogue"; }
};

TEST(SingletonTest, CreatedOnceAndNeverAfterDestruction) {
    testing_support::TestWorld t;
    engine::LogCapture log;
    Catalogue* first = Catalogue::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "(singleton) Catalogue");
    EXPECT_TRUE(first->gameObject().Persistent());
    EXPECT_EQ(log.CountPrefix("[Singleton] An instance of Catalogue"), 1);
    const auto lines = log.Lines().size();
    EXPECT_EQ(Catalogue::Instance(), first);
    EXPECT_EQ(log.Lines().size(), lines) << "later accesses log nothing";
    t.world().Destroy(first->gameObject());
    t.Step();
    EXPECT_EQ(Catalogue::Instance(), nullptr);
    EXPECT_EQ(log.Count("[Singleton] Instance 'Catalogue' already destroyed on application quit. Won't create "
                        "again - returning null."),
              1);
}

TEST(SingletonTest, UsesTheOneAlreadyInTheScene) {
    testing_support::TestWorld t;
    auto& o = t.world().Create("Shop catalogue");
    auto& existing = o.Add<Catalogue>();
    t.world().FlushAwake();
    engine::LogCapture log;
    // Instance is first asked for when a component already lives in the world, so it adopts that
    // one and keeps the object's own name.
    EXPECT_EQ(Catalogue::Instance(), &existing);
    EXPECT_EQ(log.Count("[Singleton] Using instance already created: Shop catalogue"), 1);
    t.world().Clear();
}

TEST(UtilTaskTest, ScheduledActionWaitsOutThePause) {
    testing_support::TestWorld t;
    struct Owner : engine::Component {};
    auto& o = t.world().Create("owner");
    auto& owner = o.Add<Owner>();
    t.world().FlushAwake();
    bool fired = false;
    UtilTask::Schedule(owner, [&fired] { fired = true; }, 1.8f);
    engine::Time::SetTimeScale(0);
    // Three seconds exceed the 1.8 second delay, so an action that ignored the time scale would
    // fire here.
    t.StepSeconds(3);
    EXPECT_FALSE(fired);
    engine::Time::SetTimeScale(1);
    t.StepSeconds(1.85f);
    EXPECT_TRUE(fired);
}

TEST(RandomUtilTest, PicksEveryElementUniformly) {
    engine::Random::Seed(1);
    const std::vector<int> list{0, 1, 2};
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) ++seen[RandomUtil::GetARandomFromList(list)];
    // 3000 draws over 3 values give about 1000 each with a standard deviation near 26, so 120 is a
    // wide margin.
    for (int n : seen) EXPECT_NEAR(n, 1000, 120);
}

} // namespace
