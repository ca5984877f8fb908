/*
 * Connects the command line to the store, score and social services. ApplyServiceOptions sets the
 * outcomes the providers will give, RunServiceCommand prints the local records, and
 * PrintSharedBoards asks the game service for each board in turn. Output goes to the streams
 * passed in, one record a line, with text from outside run through Field so that tabs and line
 * breaks cannot split it.
 */
#include "app/ServiceCommand.h"

#include <cctype>
#include <chrono>
#include <ctime>

#include "engine/net/HttpText.h"
#include "engine/services/BoardStanding.h"
#include "engine/services/InAppService.h"
#include "engine/services/ScoreBoards.h"
#include "engine/services/SocialServices.h"
#include "game/core/Wallet.h"
#include "game/services/TransactionObserverIAP.h"

namespace brawler {
namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char may hold.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string IsoTime(std::int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm utc{};
    // A time whose year does not fit is printed as the bare number of seconds.
    if (!gmtime_r(&t, &utc)) return std::to_string(seconds);
    char text[32];
    // Time 0 gives 1970-01-01T00:00:00Z, 20 characters and a terminator, well inside the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Ids and product names come from the store's record; keep each on its field.
std::string Field(const std::string& text) {
    std::string out;
    for (const char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    return out;
}

} // namespace

void ApplyServiceOptions(const Options& options) {
    // An option that is absent, or whose word does not parse, leaves the provider's outcome as it
    // was.
    if (options.iap)
        if (const auto outcome = engine::ParseStoreOutcome(*options.iap)) engine::InAppService::SetOutcome(*outcome);
    if (options.signIn)
        if (const auto outcome = engine::ParseSignInOutcome(*options.signIn))
            engine::SocialServices::SetSignInOutcome(*outcome);
    if (options.share)
        if (const auto outcome = engine::ParseShareOutcome(*options.share))
            engine::SocialServices::SetShareOutcome(*outcome);
}

int RunServiceCommand(const std::string& command, std::ostream& out, std::ostream& err) {
    if (command == "purchases") {
        for (const engine::StoreTransaction& t : engine::InAppService::Record()->All()) {
            // Paid coins are looked up in the wallet under the transaction's once-key, apart from
            // the store's own finished flag, so the two columns can differ.
            const bool credited = Wallet::Used(TransactionObserverIAP::OnceKey(t.id));
            out << Field(t.id) << '\t' << Field(t.productId) << '\t' << Lower(engine::TransactionStateName(t.state))
                << '\t' << (t.finished ? "finished" : "open") << '\t' << (credited ? "credited" : "not-credited")
                << '\n';
        }
        return 0;
    }
    if (command == "scores") {
        for (const engine::ScoreBoards::Board& board : engine::ScoreBoards::Listing())
            for (const engine::ScoreBoards::Submission& s : engine::ScoreBoards::Submissions(board.id))
                out << Field(board.id) << '\t' << s.score << '\t' << s.context << '\t' << IsoTime(s.time) << '\n';
        return 0;
    }
    err << "brawler: unknown command " << command << '\n';
    return 2;
}

int PrintSharedBoards(const std::string& url, std::ostream& out, std::ostream& err) {
    // Every trailing slash goes, since the path added below starts with one.
    std::string base = url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // These limits are passed with each request, so the time allowed applies per board, not to the
    // whole listing.
    engine::HttpLimits limits;
    limits.totalTimeout = std::chrono::milliseconds(5000);
    limits.maxBytes = 64 * 1024;
    for (const engine::ScoreBoards::Board& board : engine::ScoreBoards::Listing()) {
        const auto answer = engine::GetText(base + "/v1/boards/" + board.id + "?top=100&around=0", limits);
        // A failed request and an unreadable answer both end as nullopt; answer.ok tells them
        // apart in the message.
        const auto standing = answer.ok ? engine::BoardStanding::Parse(answer.body) : std::nullopt;
        if (!standing) {
            err << "brawler: the game service gave no " << board.id
                << " board: " << (answer.ok ? "the answer is not a board" : answer.error) << '\n';
            return 1;
        }
        // Printed as each board arrives: if a later board fails, the earlier ones are already on
        // out although the status is 1.
        for (const engine::BoardStanding::Entry& e : standing->top)
            out << Field(board.id) << '\t' << e.rank << '\t' << Field(e.player) << '\t' << e.score << '\n';
    }
    return 0;
}

} // namespace brawler
