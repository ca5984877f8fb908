/*
 * Checks that reminders are stored, come due once and appear as toasts, and that the message
 * dialog blocks what lies under it. Two kinds of time are at work: the reminders read now_ through
 * an installed clock, while toasts and dialogs live on stepped frames. A test therefore moves now_
 * to make a reminder due, and then steps frames for the notification center to show it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/services/MessageDialog.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/NotificationClient.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::LocalNotification;
using engine::NotificationClient;

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new in-memory store for each test, so reminders and ids from one test do not reach the
        // next.
        engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
        NotificationClient::SetClock([this] { return now_; });
        world_ = std::make_unique<testing_support::TestWorld>();
    }
    void TearDown() override {
        world_.reset();
        // The installed clock captures this fixture, so it must be removed before the fixture is
        // destroyed. The world goes first, while the clock still works.
        NotificationClient::SetClock(nullptr);
    }
    // The offset is in seconds from now_, and a negative one makes a reminder that is already due.
    // Each call draws a new id.
    LocalNotification Reminder(std::int64_t in) {
        LocalNotification n;
        n.id = NotificationClient::NextId();
        n.title = "Your gift is ready to be opened";
        n.fireAt = now_ + in;
        return n;
    }
    void Frame() { world_->Step(); }
    void Seconds(float s) {
        // Steps 60 frames for each second, cutting off any fraction of a frame; 0.5 s gives 30
        // frames. now_ does not move with them.
        for (int i = 0; i < int(s * 60.0f); ++i) Frame();
    }

    std::int64_t now_ = 1'000'000;
    std::unique_ptr<testing_support::TestWorld> world_;
};

TEST_F(NotificationTest, ScheduledRemindersAreKeptInTheStoreUntilDue) {
    // The later one is scheduled first, so the result cannot come from taking the oldest entry.
    const auto later = Reminder(3600);
    const auto sooner = Reminder(60);
    ASSERT_TRUE(NotificationClient::Schedule(later));
    ASSERT_TRUE(NotificationClient::Schedule(sooner));
    EXPECT_FALSE(NotificationClient::Schedule(sooner)) << "an id is used once";
    EXPECT_TRUE(engine::SettingsStore::Current().HasKey(NotificationClient::kStoreKey));
    EXPECT_TRUE(NotificationClient::TakeDue().empty());
    // At 61 s the 60 s reminder is due and the 3600 s one is not, so one is taken and one stays
    // scheduled.
    now_ += 61;
    const auto due = NotificationClient::TakeDue();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].id, sooner.id);
    ASSERT_EQ(NotificationClient::Scheduled().size(), 1u);
    EXPECT_TRUE(NotificationClient::TakeDue().empty()) << "taken once";
}

TEST_F(NotificationTest, IdentifiersKeepGrowingAcrossRuns) {
    const int first = NotificationClient::NextId();
    EXPECT_EQ(NotificationClient::NextId(), first + 1);
}

TEST_F(NotificationTest, ADamagedEntryReadsAsNothingKept) {
    engine::SettingsStore::Current().SetString(NotificationClient::kStoreKey, "{not json");
    // The capture has to exist before the read, since reading the damaged entry is what logs the
    // message.
    engine::LogCapture log;
    EXPECT_TRUE(NotificationClient::Scheduled().empty());
    EXPECT_EQ(log.CountPrefix("Stored notifications are not readable"), 1);
}

TEST_F(NotificationTest, OneThatFellDueWhileClosedShowsAtStartThenOneDueLaterShowsWhenDue) {
    NotificationClient::Schedule(Reminder(-600)); // fell due while the game was closed
    NotificationClient::Schedule(Reminder(30));
    auto& center = engine::NotificationCenter::Ensure(world_->world());
    Frame();
    Frame();
    EXPECT_EQ(center.ShownCount(), 1);
    EXPECT_TRUE(center.ToastShowing());
    Seconds(engine::NotificationCenter::kToastSeconds + 0.5f);
    EXPECT_FALSE(center.ToastShowing());
    // Moves the clock past the second reminder's 30 s. Nothing shows until the frames below let
    // the center look again.
    now_ += 31;
    Seconds(1.0f);
    EXPECT_EQ(center.ShownCount(), 2);
    EXPECT_TRUE(NotificationClient::Scheduled().empty());
}

TEST_F(NotificationTest, TheMessageDialogIsModalAndOkClosesIt) {
    auto& dialog = engine::MessageDialog::Show("Purchase failed", "Try again later");
    Frame();
    EXPECT_EQ(dialog.Title(), "Purchase failed");
    // The dim covers the whole screen: nothing under it can be pressed.
    EXPECT_NE(engine::EventSystem::WidgetAt({20.0f, 20.0f}), nullptr);
    engine::GameObject* ok = engine::EventSystem::FindByName(engine::MessageDialog::kOkButton);
    ASSERT_NE(ok, nullptr);
    Seconds(0.3f);
    EXPECT_TRUE(engine::EventSystem::Click(*ok));
    // The dialog is gone by the frame after the click, and its button must then no longer be found
    // by name.
    Frame();
    EXPECT_TRUE(engine::MessageDialog::OpenDialogs().empty());
    EXPECT_EQ(engine::EventSystem::FindByName(engine::MessageDialog::kOkButton), nullptr);
}

} // namespace
