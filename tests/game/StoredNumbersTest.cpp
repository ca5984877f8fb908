#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/ScratchFolder.h"
#include "support/SqliteFile.h"
#include "support/TestNames.h"
#include "engine/core/Log.h"
#include "engine/services/NotificationClient.h"
#include "engine/store/SqliteStore.h"
#include "game/core/GameInfo.h"
#include "game/core/Wallet.h"

using namespace brawler;

namespace {

// A balance as another tool may have left it in the file, and what the game makes
// of it: the balance it reads, whether it was kept aside, the balance after a won
// level's 27 coins.
struct StoredBalance {
    const char* name;
    const char* row;   // VALUES (...) of the COIN_KEY row
    Wallet::Coins reads;
    bool keptAside;
    Wallet::Coins afterPayout;
};

void PrintTo(const StoredBalance& c, std::ostream* out) { *out << c.name; }

const StoredBalance kStoredBalances[] = {
    {"plain integer past 32 bits", "(0, 5000000000, NULL)", 5000000000, false, 5000000027},
    {"plain integer at the 64-bit top", "(0, 9223372036854775807, NULL)", LLONG_MAX, false, LLONG_MAX},
    {"negative plain integer", "(0, -5, NULL)", 0, false, 27},
    {"whole real", "(0, 5e9, NULL)", 5000000000, false, 5000000027},
    {"real beyond 64 bits", "(0, 1e30, NULL)", 0, true, 27},
    {"fraction", "(0, 2.5, NULL)", 0, true, 27},
    {"blob", "(0, x'0102', NULL)", 0, true, 27},
    {"text in the int column that is a number", "(0, '77', NULL)", 77, false, 104},
    {"its own JSON past 32 bits", "(1, NULL, '{\"value\":5000000000}')", 5000000000, false, 5000000027},
    {"bare JSON integer", "(1, NULL, '77')", 77, false, 104},
    {"JSON real", "(1, NULL, '1e30')", 0, true, 27},
    {"text", "(1, NULL, 'lots')", 0, true, 27},
    {"JSON holding text", "(1, NULL, '{\"value\":\"77\"}')", 0, true, 27},
    {"bytes as the string", "(1, NULL, x'00ff')", 0, true, 27},
};

class StoredBalanceTest : public ::testing::TestWithParam<StoredBalance> {
protected:
    StoredBalanceTest() : folder_("stored-balance"), path_(folder_.File("save.db")) {}
    // The keys of the file that start with COIN_KEY, a line each.
    std::string CoinRows() const {
        const std::string keys = testing_support::QueryOn(
            path_, "SELECT group_concat(key, char(10)) FROM (SELECT key FROM settings "
                   "WHERE key LIKE 'COIN_KEY%' ORDER BY key)");
        return keys.empty() ? "" : keys + "\n";
    }

    app_test::ScratchFolder folder_;
    std::string path_;
};

TEST_P(StoredBalanceTest, KeepsItsValueOrIsKeptAsideAndNeverOverwritten) {
    const StoredBalance& c = GetParam();
    engine::SettingsStore::Install(engine::SqliteStore::Open(path_));
    testing_support::ExecOn(path_, std::string("INSERT INTO settings VALUES ('COIN_KEY', ") + (c.row + 1));
    engine::LogCapture log;
    EXPECT_EQ(Wallet::Balance(), c.reads);
    EXPECT_EQ(Wallet::Balance(), c.reads);
    ASSERT_TRUE(Wallet::Credit(27));
    EXPECT_EQ(Wallet::Balance(), c.afterPayout);
    EXPECT_EQ(CoinRows(), c.keptAside ? "COIN_KEY\nCOIN_KEY.unreadable\n" : "COIN_KEY\n");
    EXPECT_EQ(log.Lines().size(), c.keptAside ? 1u : 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // The payout after the first leaves the kept value where it is.
    ASSERT_TRUE(Wallet::Credit(1));
    EXPECT_EQ(CoinRows(), c.keptAside ? "COIN_KEY\nCOIN_KEY.unreadable\n" : "COIN_KEY\n");
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredBalanceTest, ::testing::ValuesIn(kStoredBalances),
                         testing_support::CaseName<StoredBalance>);

// The notification ids go on past the top of their type by starting again at 1,
// and a stored counter of any size reads as one they can hand out.
TEST(StoredCounter, TheNotificationIdsNeverOverflow) {
    struct Case {
        const char* stored;
        int first;
        int second;
    };
    for (const Case c : {Case{"2147483647", INT_MAX, 1}, Case{"5000000000", INT_MAX, 1}, Case{"-7", 1, 2},
                         Case{"1.5", 1, 2}}) {
        SCOPED_TRACE(c.stored);
        engine::SettingsStore::Current().SetString(engine::NotificationClient::kStoreKey,
                                                   std::string("{\"next\":") + c.stored + ",\"pending\":[]}");
        EXPECT_EQ(engine::NotificationClient::NextId(), c.first);
        EXPECT_EQ(engine::NotificationClient::NextId(), c.second);
    }
}

} // namespace
