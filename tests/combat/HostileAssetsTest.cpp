/*
 * Puts one broken asset file at a time in front of the game's loaders and checks how far the
 * damage reaches. Each row of kHostileAssets gives a resource, its content, the expected outcome
 * and a fragment of the error. The parameterized test writes that content into a temporary copy of
 * the assets, loads it through the weapon catalogue, WaveConfig or SkeletonData, and expects an
 * error that names the file. The last test needs no files: it feeds JsonReader numbers at and past
 * the limits of several types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "combat/CombatFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/combat/WaveConfig.h"
#include "game/shop/WeaponManager.h"

using namespace brawler;

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets for the test's lifetime, in place of the real ones.
class CopiedAssets {
public:
    CopiedAssets() : saved_(engine::Resources::Root()) {
        // The object's address keeps the folders of two live instances apart; a folder left under
        // the same name is removed before copying.
        root_ = fs::temp_directory_path() / ("hostile_assets_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root_);
        fs::copy(saved_, root_, fs::copy_options::recursive);
        engine::Resources::SetRoot(root_);
    }
    ~CopiedAssets() {
        // The root goes back before the folder is deleted, so it never points at a missing one.
        // Removal takes an error code because a destructor must not throw.
        engine::Resources::SetRoot(saved_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A second owner would delete the folder while the first still uses it.
    CopiedAssets(const CopiedAssets&) = delete;
    CopiedAssets& operator=(const CopiedAssets&) = delete;
    // Replaces a shipped file or adds a new one: "Weapons/zz" becomes Weapons/zz.json under the
    // copy. Binary mode keeps the bytes exactly as given.
    void Write(const std::string& resourcePath, const std::string& text) const {
        std::ofstream(root_ / (resourcePath + ".json"), std::ios::binary) << text;
    }
    // Must be spelled as the loaders spell it, since the test compares it with the start of their
    // error text.
    std::string File(const std::string& resourcePath) const { return (root_ / (resourcePath + ".json")).string(); }

private:
    fs::path saved_;
    fs::path root_;
};

// What becomes of a hostile file where the game loads it.
enum class Outcome {
    WeaponSkipped,   // the catalogue holds every other weapon; one error names the file
    WaveRejected,    // the level's waves cannot be used: an AssetError names the file
    SkeletonFails,   // a required asset: an AssetError names the file, nothing aborts
};

// The shipped weapon "0" with one field changed: written out when the case runs, once
// the fixture has pointed the game at its assets (the table is built before that).
struct WeaponZeroWith {
    // A JSON pointer to the field, such as "/Animations/Attacks/0/Distance" for the first attack's
    // distance.
    const char* pointer;
    nlohmann::json value;
};

struct HostileAsset {
    const char* name;
    const char* resource;
    std::variant<std::string, WeaponZeroWith> content;
    Outcome outcome;
    // A part of the error besides the file name: the field, or the problem.
    const char* errorHas;
};

// GoogleTest finds this by argument lookup and prints the row by name, not by its content, which
// may hold control bytes.
void PrintTo(const HostileAsset& c, std::ostream* out) { *out << c.name << " (" << c.resource << ")"; }

std::string TextOf(const HostileAsset& c) {
    if (const auto* text = std::get_if<std::string>(&c.content)) return *text;
    const auto& change = std::get<WeaponZeroWith>(c.content);
    // Read through Resources, so CopiedAssets must already be in place. The ID changes as well, so
    // that the file is not a second weapon "0".
    nlohmann::json weapon = engine::Resources::LoadJson("Weapons/0");
    weapon["ID"] = "9";
    weapon[nlohmann::json::json_pointer(change.pointer)] = change.value;
    return weapon.dump();
}

// Rows with 1e999 fail in the parser, since no double holds it. Others parse but miss their
// field's type: 99999999999 is above the int limit of 2147483647, and 1e39 above the float limit
// of about 3.4e38. Values such as 31 fit the type but pass the game's own cap of 30. The binary
// row gives its length because a plain literal would end at the embedded zero.
const HostileAsset kHostileAssets[] = {
    {"stray garbage weapon", "Weapons/zz", "\x01garbage, not JSON {{{", Outcome::WeaponSkipped, "is not valid JSON"},
    {"stray binary weapon", "Weapons/zz", std::string("\x80\x1b[2J\n\r\x7f\0junk", 14), Outcome::WeaponSkipped,
     "is not valid JSON"},
    {"empty weapon file", "Weapons/zz", "", Outcome::WeaponSkipped, "is not valid JSON"},
    {"weapon that is an array", "Weapons/zz", "[1, 2, 3]", Outcome::WeaponSkipped, "\"ID\""},
    {"weapon with a number too large for JSON", "Weapons/zz", R"({"ID": "9", "Price": 1e999})",
     Outcome::WeaponSkipped, "number overflow"},
    {"weapon price past the int range", "Weapons/zz", WeaponZeroWith{"/Price", 99999999999}, Outcome::WeaponSkipped,
     "\"Price\": is 99999999999, out of range"},
    {"weapon with a negative price", "Weapons/zz", WeaponZeroWith{"/Price", -5}, Outcome::WeaponSkipped,
     "\"Price\": must not be negative"},
    {"weapon reach too large for a float", "Weapons/zz", WeaponZeroWith{"/Range", 1e300}, Outcome::WeaponSkipped,
     "\"Range\": is 1e+300, out of range"},
    {"weapon with a strike of the wrong type", "Weapons/zz", WeaponZeroWith{"/Animations/Attacks/0/Distance", "far"},
     Outcome::WeaponSkipped, "Animations.Attacks[0].Distance"},
    {"wave count past the int range", "Waves/Wave01", R"({"enemy01Max": 4294967296})", Outcome::WaveRejected,
     "\"enemy01Max\": is 4294967296, out of range"},
    {"wave with millions of enemies", "Waves/Wave01", R"({"enemy01Min": 3, "enemy01Max": 2000000})",
     Outcome::WaveRejected, "\"enemy01Max\": is 2000000, above 30"},
    {"wave with one kind too many", "Waves/Wave01", R"({"enemy02Min": 1, "enemy02Max": 31})", Outcome::WaveRejected,
     "\"enemy02Max\": is 31, above 30"},
    {"level with too many waves", "Waves/Wave01", R"({"Max": 51})", Outcome::WaveRejected, "\"Max\": is 51, above 50"},
    {"wave with a number too large for JSON", "Waves/Wave01", R"({"BaseSpeed": -1e999})", Outcome::WaveRejected,
     "number overflow"},
    {"wave speed too large for a float", "Waves/Wave01", R"({"BaseSpeed": 1e39})", Outcome::WaveRejected,
     "\"BaseSpeed\": is 1e+39, out of range"},
    {"skeleton of garbage", "Skeletons/Fighter", "\xff\xfe not a skeleton", Outcome::SkeletonFails,
     "is not valid JSON"},
    {"skeleton with bones of the wrong shape", "Skeletons/Fighter", R"({"bones": 5})", Outcome::SkeletonFails,
     "\"bones\": must be an array"},
    {"skeleton bone far out of range", "Skeletons/Fighter", R"({"bones": [{"name": "root", "x": 1e300}]})",
     Outcome::SkeletonFails, "\"bones[0].x\": is 1e+300, out of range"},
};

class HostileAssetTest : public combat_test::CombatFixture, public ::testing::WithParamInterface<HostileAsset> {};

TEST_P(HostileAssetTest, CostsOnlyItselfAndNamesItsFile) {
    const HostileAsset& c = GetParam();
    const CopiedAssets assets;
    // Counted before the hostile file is written, so a new file in the folder does not raise the
    // expected number.
    const std::size_t shippedWeapons = engine::Resources::LoadFolder("Weapons").size();
    assets.Write(c.resource, TextOf(c));
    const std::string file = assets.File(c.resource);

    engine::LogCapture log;
    switch (c.outcome) {
    case Outcome::WeaponSkipped: {
        // Drops the current catalogue, so that Instance reads the weapons again from the copied
        // folder.
        WeaponManager::ResetForTests();
        const WeaponManager& weapons = *WeaponManager::Instance();
        EXPECT_EQ(weapons.weapons.size(), shippedWeapons);
        EXPECT_EQ(weapons.CurrentWeapon().ID, "0");
        ASSERT_EQ(log.CountPrefix("Weapon asset skipped: " + file + ": "), 1);
        for (const auto& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) {
                // The prefix was checked above; here the same line must also name the field or the
                // problem.
                EXPECT_NE(line.text.find(c.errorHas), std::string::npos) << line.text;
                // Control bytes from the file must not reach the log. The cast matters where char
                // is signed: a byte such as 0x80 would be negative and wrongly count as below
                // 0x20.
                EXPECT_EQ(std::count_if(line.text.begin(), line.text.end(),
                                        [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; }),
                          0)
                    << "one clean line";
            }
        }
        break;
    }
    case Outcome::WaveRejected:
    case Outcome::SkeletonFails: {
        // Without this a skeleton loaded earlier could be served from the cache and the broken
        // file never read. The clear after the load keeps this case's data from later tests.
        engine::SkeletonData::ClearCache();
        try {
            if (c.outcome == Outcome::WaveRejected) WaveConfig::Load(c.resource);
            else engine::SkeletonData::Load(c.resource);
            // Reached only when the loader returned normally, which means the broken file was
            // accepted.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            const std::string what = e.what();
            // rfind with position 0 looks only at the start, so this checks that the message
            // begins with the file name.
            EXPECT_EQ(what.rfind(file + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.errorHas), std::string::npos) << what;
        }
        engine::SkeletonData::ClearCache();
        break;
    }
    }
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
    // A skipped weapon logs exactly one error; the other two outcomes report by exception and must
    // log none.
    EXPECT_EQ(errors, c.outcome == Outcome::WeaponSkipped ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileAssetTest, ::testing::ValuesIn(kHostileAssets),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "empty weapon file" becomes "empty_weapon_file". Row names must
                             // still differ after that.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(HostileAssetRead, WholeNumbersOfEveryWidthAreCheckedAgainstTheirType) {
    const nlohmann::json json = nlohmann::json::parse(
        R"({"small": -129, "byte": 255, "big": 3000000000, "negative": -1, "fraction": 2.5, "huge": 1e20})");
    const engine::JsonReader reader(json, "Numbers.json");
    EXPECT_EQ(reader.Get<int>("small"), -129);
    // One below the smallest int8_t, -128; the line above shows that the same number is fine as an
    // int.
    EXPECT_THROW(reader.Get<std::int8_t>("small"), engine::AssetError);
    EXPECT_EQ(reader.Get<std::uint8_t>("byte"), 255);
    EXPECT_THROW(reader.Get<int>("big"), engine::AssetError);
    EXPECT_EQ(reader.Get<std::int64_t>("big"), 3000000000LL);
    EXPECT_THROW(reader.Get<unsigned>("negative"), engine::AssetError);
    // A fraction is not an error for a whole-number type: 2.5 is cut to 2.
    EXPECT_EQ(reader.Get<int>("fraction"), 2);
    EXPECT_THROW(reader.Get<int>("huge"), engine::AssetError);
    // The limit belongs to the type asked for, not to the number: 1e20 is refused as an int but
    // fits a float.
    EXPECT_FLOAT_EQ(reader.Get<float>("huge"), 1e20f);
}

} // namespace
