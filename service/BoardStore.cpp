/*
 * Opens the store an address names and, in Accept, carries a recorded run over to the boards.
 * Record commits the progress first; SetScores then gets just the scores that rose.
 */
#include "service/BoardStore.h"

#include "service/RedisBoards.h"
#include "service/SqliteBoards.h"

namespace service {

std::unique_ptr<BoardStore> BoardStore::Open(const std::string& address, std::string& error) {
    try {
        // A bare "sqlite:" without a path falls through to the error below.
        if (address.rfind("sqlite:", 0) == 0 && address.size() > 7) return SqliteBoards::Open(address.substr(7));
        if (address.rfind("redis://", 0) == 0) {
            const std::string rest = address.substr(8);
            // With no colon the port stays 6379 and substr(0, npos) below takes the whole rest as
            // the host.
            const std::size_t colon = rest.rfind(':');
            int port = 6379;
            if (colon != std::string::npos) {
                const std::string digits = rest.substr(colon + 1);
                // The five-digit cap comes before stoi, so it cannot overflow: 99999 still parses
                // and then fails the range check.
                if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos ||
                    (port = std::stoi(digits)) < 1 || port > 65535) {
                    error = "bad port in " + address;
                    return nullptr;
                }
            }
            const std::string host = rest.substr(0, colon);
            if (host.empty() || host.find('/') != std::string::npos) {
                error = "bad host in " + address;
                return nullptr;
            }
            return RedisBoards::Connect(host, port);
        }
        error = "the database is sqlite:PATH or redis://HOST:PORT, not " + address;
    } catch (const StoreUnavailable& e) {
        error = e.what();
    }
    return nullptr;
}

std::string BoardStore::Accept(const std::string& player, const std::string& submission,
                               const SubmissionVerdict& verdict, const AnswerFor& answerFor) {
    const Recorded recorded = Record(player, submission, verdict, answerFor);
    // An id already on record gives equal before and after, so a repeat touches no board.
    for (const Board board : kBoards)
        if (recorded.after.Score(board) > recorded.before.Score(board))
            SetScores(board, {{player, recorded.after.Score(board)}});
    return recorded.answer;
}

} // namespace service
