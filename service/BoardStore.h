#pragma once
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

// A score to put on a board as the player's (replacing their earlier one).
struct ScoreUpdate {
    std::string player;
    long long score = 0;
};

// Where a store cannot be reached or fails: the service answers 503.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service's records: players, the submissions it has accepted (each id once per
// player, with the answer it gave) and the boards. Higher scores rank higher; equal
// scores rank by who reached theirs first. Every call may throw StoreUnavailable.
class BoardStore {
public:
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
    // Records the accepted submission with its answer and the player's progress after
    // it, then puts the scores that rose on their boards. The boards follow the
    // progress, so a failure between the two is mended by the player's next rise.
    void Accept(const std::string& player, const std::string& submission, const std::string& answer,
                const PlayerProgress& before, const PlayerProgress& after);

    // Puts scores on a board, in order (later ones reached theirs later).
    virtual void SetScores(Board board, const std::vector<ScoreUpdate>& scores) = 0;
    virtual long long Total(Board board) = 0;
    // `count` entries from rank `first` (1 is the top) on.
    virtual std::vector<BoardEntry> Range(Board board, long long first, long long count) = 0;
    // The player's entry, nothing when they are not on the board.
    virtual std::optional<BoardEntry> Find(Board board, const std::string& player) = 0;

protected:
    // The submission's answer and the progress after it, in one transaction.
    virtual void Record(const std::string& player, const std::string& submission, const std::string& answer,
                        const PlayerProgress& after) = 0;
};

} // namespace service
