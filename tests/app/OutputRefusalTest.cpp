/*
 * Checks how a run ends when a file or folder it was given cannot be used. A problem that can be
 * seen beforehand ends the run with code 2 and one line on stderr, before a save exists. A write
 * that fails only at the end also gives 2, but by then the win must be in the save. The path check
 * behind the early refusals is tested on its own first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/ScratchFolder.h"
#include "app/UserPath.h"
#include "engine/store/SqliteStore.h"
#include "support/TestNames.h"

namespace {

using app_test::HeadlessRun;
using brawler::UserPath;

TEST(UserPath, SaysWhyNoFileCanBeWrittenThereOrNothingWhenOneCan) {
    const app_test::ScratchFolder folder("user-path");
    // Four bytes, so the size check after the loop shows that the file was neither emptied nor
    // added to.
    const std::string file = folder.Write("notes.txt", "kept");
    struct Case {
        std::string path;
        std::string problem;
    };
    // An empty problem means the path can be written. The 300-letter folder name is longer than
    // common file systems allow, so looking it up gives an error of its own, yet the answer must
    // still be the plain "no such folder".
    const Case cases[] = {
        {folder.File("new.json"), ""},
        {file, ""},
        {"/dev/null", ""},
        {folder.File("."), "it is a folder"},
        {folder.File("missing/new.json"), "no such folder " + folder.File("missing")},
        // A file where a folder should be is no folder either.
        {file + "/new.json", "no such folder " + file},
        {folder.File(std::string(300, 'x')) + "/new.json", "no such folder " + folder.File(std::string(300, 'x'))},
    };
    for (const Case& c : cases) EXPECT_EQ(UserPath::WriteProblem(c.path), c.problem) << c.path;
    EXPECT_EQ(std::filesystem::file_size(file), 4u) << "asking writes nothing";
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.json"))) << "asking creates nothing";
}

struct Output {
    const char* option;
    // What the run does besides writing the file.
    std::vector<std::string> run;
};

// GoogleTest finds this by the argument's namespace and prints the option in its messages instead
// of the struct's raw bytes.
void PrintTo(const Output& o, std::ostream* out) { *out << o.option; }

class UnwritableOutput : public HeadlessRun, public ::testing::WithParamInterface<Output> {};

// Known before the run: nothing is played, nothing is stored, one line says why.
TEST_P(UnwritableOutput, InAFolderThatIsNotThereIsRefusedBeforeTheRunTouchesTheSave) {
    const std::string path = Folder().File("missing/out");
    std::vector<std::string> args = GetParam().run;
    args.insert(args.end(), {GetParam().option, path});
    ::testing::internal::CaptureStderr();
    // Only the run is captured, and the capture ends before the checks, so their own messages stay
    // out of the compared text.
    const int rc = Run(args);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(said, std::string("brawler: ") + GetParam().option + ": cannot write " + path + ": no such folder " +
                        Folder().File("missing") + "\n");
    // Run passes this store path every time, so a missing file shows that the save was never
    // opened.
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
}

INSTANTIATE_TEST_SUITE_P(Options, UnwritableOutput,
                         ::testing::Values(Output{"--report", {"--frames", "1"}},
                                           Output{"--ui-dump", {"--frames", "1"}},
                                           Output{"--screenshot", {"--frames", "1"}},
                                           Output{"--log", {"--frames", "1"}}),
                         [](const ::testing::TestParamInfo<Output>& info) {
                             // Test names may not hold dashes, so the option has to be turned into
                             // a plain name.
                             return testing_support::NamePart(info.param.option);
                         });

// Found only at the end (a full disk): the run fails, but what it won is in the save.
class FullDisk : public HeadlessRun, public ::testing::WithParamInterface<const char*> {};

// On Linux /dev/full opens normally and fails each write with "no space left", so the check before
// the run passes and the error comes only when the file is written.
TEST_P(FullDisk, FailsTheRunAfterItsWinIsStored) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(Run({"--seed", "7", "--level", "1", "--autoplay", "--until-result", GetParam(), "/dev/full"}), 2);
    const auto store = engine::SqliteStore::Open(StorePath());
    // The save moves on from level 1 to 2 only through the win, so 2 shows that it was stored
    // despite the failed output.
    EXPECT_EQ(store->GetInt("LevelManager_CurrentLevel"), 2);
}

INSTANTIATE_TEST_SUITE_P(Options, FullDisk, ::testing::Values("--report", "--ui-dump"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return testing_support::NamePart(info.param);
                         });

TEST_F(HeadlessRun, AnInputScriptThatNeverEndsIsRefusedBeforeTheRun) {
    ::testing::internal::CaptureStderr();
    // /dev/zero has no end, so the size limit must stop the reading itself; waiting for the end of
    // the file would hang.
    EXPECT_EQ(Run({"--input", "/dev/zero", "--frames", "1"}), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "brawler: input script /dev/zero is larger than 1 MiB\n");
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
}

// A link to itself makes the system refuse to look, where asking would throw.
TEST_F(HeadlessRun, ADataFolderBehindALinkLoopIsRefusedWithOneLine) {
    // The link's target is relative and names the link itself, so following it never reaches a
    // folder.
    std::filesystem::create_directory_symlink("loop", Folder().File("loop"));
    const std::string data = Folder().File("loop/assets");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--data", data, "--frames", "1"}), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "brawler: --data: no such folder " + data + "\n");
}

} // namespace
