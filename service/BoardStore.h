#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "service/Board.h"
#include "service/PlayerProgress.h"

namespace service {

// A player as the service keeps them: the secret token only as its hash.
struct PlayerRecord {
    std::string id;        // 16 lowercase hex digits
    std::string tokenHash; // SHA-256 of the token, hex
    std::string name;
    long long created = 0; // seconds since 1970, UTC
};

// One line of a board. Rank 1 is the best.
struct BoardEntry {
    long long rank = 0;
    std::string player;
    std::string name;
    long long score = 0;
};

// A score to put on a board as the player's (replacing a lower earlier one).
struct ScoreUpdate {
    std::string player;
    long long score = 0;
};

// What recording an accepted submission came to.
struct Recorded {
    std::string answer;    // the answer on record for the submission's id
    PlayerProgress before;
    PlayerProgress after;  // the same as before when the id was on record already
};

// Where a store cannot be reached or fails: the service answers 503.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service's records: players, the submissions it has accepted (each id once per
// player, with the answer it gave) and the boards. Higher scores rank higher; equal
// scores rank by who reached theirs first, and a player's score never falls. Every
// call may throw StoreUnavailable. One thread at a time.
class BoardStore {
public:
    // The answer to an accepted submission, made from the player's progress after it.
    using AnswerFor = std::function<std::string(const PlayerProgress& after)>;

    virtual ~BoardStore() = default;

    // "sqlite:PATH" or "redis://HOST:PORT"; nothing, with the reason in error, when
    // the text is neither or the store cannot be opened.
    static std::unique_ptr<BoardStore> Open(const std::string& address, std::string& error);

    // False when the id is taken.
    virtual bool AddPlayer(const PlayerRecord& player) = 0;
    virtual std::optional<PlayerRecord> FindPlayer(const std::string& id) = 0;
    virtual void Rename(const std::string& id, const std::string& name) = 0;

    // The answer given to the player's accepted submission of this id, if any.
    virtual std::optional<std::string> FindSubmission(const std::string& player, const std::string& id) = 0;
    // A new player's progress is empty.
    virtual PlayerProgress Progress(const std::string& player) = 0;
    // Adds the accepted run to the player's progress and records the submission with
    // its answer, in one step that no other service sharing the store can split (an
    // id already on record changes nothing and keeps its first answer), then puts the
    // scores that rose on their boards. Gives the answer on record. The boards follow
    // the progress, so a failure between the two is mended by the player's next rise.
    std::string Accept(const std::string& player, const std::string& submission, const SubmissionVerdict& verdict,
                       const AnswerFor& answerFor);

    // Puts scores on a board, in order (later ones reached theirs later); a score no
    // higher than the player's on the board leaves it as it is, so services putting
    // one player's scores at once end at the highest.
    virtual void SetScores(Board board, const std::vector<ScoreUpdate>& scores) = 0;
    virtual long long Total(Board board) = 0;
    // `count` entries from rank `first` (1 is the top) on.
    virtual std::vector<BoardEntry> Range(Board board, long long first, long long count) = 0;
    // The player's entry, nothing when they are not on the board.
    virtual std::optional<BoardEntry> Find(Board board, const std::string& player) = 0;

protected:
    // Reads the progress, adds the run, and writes the submission's answer and the
    // progress after it, as one transaction.
    virtual Recorded Record(const std::string& player, const std::string& submission, const SubmissionVerdict& verdict,
                            const AnswerFor& answerFor) = 0;
};

} // namespace service
