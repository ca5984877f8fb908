/*
 * Checks how a backdrop and a weather layer are chosen from the day of the month, using a small
 * scene built by hand. The day source is static and is set before the build, since waking the
 * controller already makes the choice. The active objects are then listed by index; comparing the
 * whole list proves both that the right one is on and that the others are off.
 */
#include <string>
#include <vector>

#include "game/presentation/BackgroundController.h"
#include "presentation/DressingFixture.h"

namespace dressing_test {
namespace {

// The backdrop and the weather have an expected index each, because a fixed index moves the
// backdrop alone. fixedIndex is left out of the name and the printout while showFixed is false.
struct ChoiceCase {
    int day;
    int backdrops;
    bool showFixed;
    int fixedIndex;
    int shownBackdrop;
    int shownWeather;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << "day " << c.day << " of " << c.backdrops << " backdrops";
    if (c.showFixed) *out << ", fixed at " << c.fixedIndex;
}

std::string ChoiceName(const ::testing::TestParamInfo<ChoiceCase>& info) {
    const ChoiceCase& c = info.param;
    std::string name = "Day" + std::to_string(c.day) + "Of" + std::to_string(c.backdrops);
    // Without this part the two cases for the 31st would share the name Day31Of3, and names within
    // a suite must differ.
    if (c.showFixed) name += "Fixed" + std::to_string(c.fixedIndex);
    return name;
}

class DressingBackground : public DressingFixture {
protected:
    // Builds the controller with its backdrops and weather layers (all weather off),
    // the way a scene authors them, and wakes it.
    brawler::BackgroundController& Build(int backdrops, bool showFixed, int fixedIndex) {
        engine::GameObject& root = world().Create("Backdrop");
        engine::GameObject& weather = world().Create("Weather", &root);
        std::vector<engine::Ref<engine::GameObject>> list;
        for (int i = 0; i < backdrops; ++i) {
            list.emplace_back(&world().Create("Background" + std::to_string(i), &root));
            // Weather starts switched off, so a layer found active was turned on by the
            // controller.
            world().Create("Weather" + std::to_string(i), &weather).SetActive(false);
        }
        auto& controller = root.Add<brawler::BackgroundController>();
        controller.backgrounds = list;
        controller.weather = weather;
        controller.showFixed = showFixed;
        controller.fixedIndex = fixedIndex;
        // The fields are filled before this call; the controller reads them as it wakes.
        world().FlushAwake();
        return controller;
    }

    static std::vector<int> Active(const std::vector<engine::GameObject*>& objects) {
        std::vector<int> on;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) on.push_back(int(i));
        return on;
    }
};

class DressingBackgroundDays : public DressingBackground, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(DressingBackgroundDays, ChoosesTheBackdropOfTheDayAndItsWeather) {
    const ChoiceCase c = GetParam();
    brawler::BackgroundController::dayOfMonth = [day = c.day] { return day; };
    brawler::BackgroundController& controller = Build(c.backdrops, c.showFixed, c.fixedIndex);

    std::vector<engine::GameObject*> backdrops;
    for (const auto& b : controller.backgrounds) backdrops.push_back(b.Get());
    EXPECT_EQ(Active(backdrops), std::vector<int>{c.shownBackdrop});
    EXPECT_EQ(Active(controller.weather->Children()), std::vector<int>{c.shownWeather});
    // The logged number is the weather's index and not the date: the 31st logs 1.
    EXPECT_EQ(log().Count("Day: " + std::to_string(c.shownWeather)), 1);
}

// 31 % 3 = 1 and 4 % 3 = 1 pick the day's entry, a fixed 5 wraps to 5 % 3 = 2, and with one
// backdrop 7 % 1 = 0.
INSTANTIATE_TEST_SUITE_P(Days, DressingBackgroundDays,
                         ::testing::Values(ChoiceCase{31, 3, false, 0, 1, 1},   // the 31st with three backdrops
                                           ChoiceCase{31, 3, true, 2, 2, 1},    // fixed: the weather keeps the day's
                                           ChoiceCase{30, 3, false, 0, 0, 0},
                                           ChoiceCase{1, 3, false, 0, 1, 1},
                                           ChoiceCase{2, 3, false, 0, 2, 2},
                                           ChoiceCase{7, 1, false, 0, 0, 0},    // a single backdrop is always it
                                           ChoiceCase{4, 3, true, 5, 2, 1}),    // a fixed index wraps round
                         ChoiceName);

TEST_F(DressingBackground, ShowBackgroundSwitchesToExactlyOne) {
    brawler::BackgroundController::dayOfMonth = [] { return 3; };
    brawler::BackgroundController& controller = Build(3, false, 0);
    // 4 wraps to 1, which is already shown by then, so choosing the current backdrop again must
    // leave it on.
    for (int index : {2, 1, 4, 0}) {
        controller.ShowBackground(index);
        std::vector<engine::GameObject*> backdrops;
        for (const auto& b : controller.backgrounds) backdrops.push_back(b.Get());
        EXPECT_EQ(Active(backdrops), std::vector<int>{index % 3}) << "index " << index;
    }
}

TEST_F(DressingBackground, LocalDayIsADayOfTheMonth) {
    const int day = brawler::BackgroundController::LocalDayOfMonth();
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
}

} // namespace
} // namespace dressing_test
