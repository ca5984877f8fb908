/*
 * Checks the command-line options that script the services, and the two commands that print the
 * purchase record and the score boards. The option cases go through the parser alone. The command
 * tests first fill the record, wallet or boards, then run the command into string streams and
 * compare the whole output, so order, tabs and line ends count as well.
 */
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ServiceCommand.h"
#include "engine/services/InAppService.h"
#include "engine/services/ScoreBoards.h"
#include "game/core/Wallet.h"
#include "game/services/TransactionObserverIAP.h"
#include "services_game/ServicesFixture.h"
#include "support/TestNames.h"

namespace services_test {
namespace {

// The arguments of one command line, and whether the parser must accept them.
struct OptionCase {
    std::vector<std::string> args;
    bool accepted;
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << "'" << testing_support::Joined(c.args) << "'"; }

// GoogleTest allows only letters, digits and underscores in a test name, so the joined arguments
// are converted first.
std::string OptionName(const ::testing::TestParamInfo<OptionCase>& info) {
    return testing_support::NamePart(testing_support::Joined(info.param.args));
}

class ServiceOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ServiceOptionsTest, TheServiceAnswersAndCommandsParse) {
    std::string error;
    const auto options = brawler::ParseOptions(GetParam().args, error);
    EXPECT_EQ(options.has_value(), GetParam().accepted) << error;
    // The error text must be filled exactly when the options are refused, so a refusal without a
    // reason fails too.
    EXPECT_EQ(error.empty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ServiceOptionsTest,
    ::testing::Values(OptionCase{{"--iap", "approve"}, true}, OptionCase{{"--iap=defer"}, true},
                      OptionCase{{"--iap", "offline"}, true}, OptionCase{{"--iap", "maybe"}, false},
                      OptionCase{{"--sign-in", "fail"}, true}, OptionCase{{"--sign-in", "yes"}, false},
                      OptionCase{{"--share", "cancel"}, true}, OptionCase{{"--share"}, false},
                      OptionCase{{"--store", "a.db", "purchases"}, true}, OptionCase{{"scores"}, true},
                      OptionCase{{"purchases", "all"}, false}),
    OptionName);

class ServiceCommandTest : public ServicesFixture {};

TEST_F(ServiceCommandTest, PurchasesListsTheStoresRecordWithWhetherEachWasPaid) {
    const auto record = engine::InAppService::Record();
    const auto paid = record->Add("tarnwickbrawler_iap_5000coins.", engine::TransactionState::Purchased, 1);
    record->MarkFinished(paid.id);
    // Credited under the key made from the purchase's id, which is what ties the wallet's credit
    // to this record entry. The second purchase gets no such credit and is listed as not-credited.
    brawler::Wallet::Credit(5000, brawler::TransactionObserverIAP::OnceKey(paid.id));
    const auto waiting = record->Add("tarnwickbrawler_iap_26000coins.", engine::TransactionState::Deferred, 2);
    std::ostringstream out, err;
    EXPECT_EQ(brawler::RunServiceCommand("purchases", out, err), 0);
    // Each line holds the id, product, state, finished or open, and credited or not, separated by
    // tabs and in the order of adding.
    EXPECT_EQ(out.str(), paid.id + "\ttarnwickbrawler_iap_5000coins.\tpurchased\tfinished\tcredited\n" + waiting.id +
                             "\ttarnwickbrawler_iap_26000coins.\tdeferred\topen\tnot-credited\n");
}

TEST_F(ServiceCommandTest, ScoresListsEverySubmissionBoardByBoard) {
    // The coins row is submitted first but printed last, because the output goes board by board
    // and only then by submission. Its time of 86400 s is one day, hence 1970-01-02. The endless
    // board has no rows and prints nothing.
    engine::ScoreBoards::Submit("coins", {900, 900, 86400});
    engine::ScoreBoards::Submit("level", {3, 3, 0});
    engine::ScoreBoards::Submit("level", {4, 4, 60});
    std::ostringstream out, err;
    EXPECT_EQ(brawler::RunServiceCommand("scores", out, err), 0);
    EXPECT_EQ(out.str(), "level\t3\t3\t1970-01-01T00:00:00Z\nlevel\t4\t4\t1970-01-01T00:01:00Z\n"
                         "coins\t900\t900\t1970-01-02T00:00:00Z\n");
}

} // namespace
} // namespace services_test
