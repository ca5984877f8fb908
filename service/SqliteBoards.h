#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/SqliteStatement.h"
#include "service/BoardIndex.h"
#include "service/BoardStore.h"

struct sqlite3;

namespace service {

// The boards in one SQLite file (WAL mode), for a service on one machine. The file is
// the record; each board is also held in memory (loaded at open, kept in step with
// every write) because SQLite counts the rows above a score one by one, and a rank
// on a board of a million must not cost a million steps. One process owns the file.
class SqliteBoards final : public BoardStore {
public:
    // Throws StoreUnavailable when the file cannot be opened or set up.
    static std::unique_ptr<SqliteBoards> Open(const std::string& path);

    bool AddPlayer(const PlayerRecord& player) override;
    std::optional<PlayerRecord> FindPlayer(const std::string& id) override;
    void Rename(const std::string& id, const std::string& name) override;
    std::optional<std::string> FindSubmission(const std::string& player, const std::string& id) override;
    PlayerProgress Progress(const std::string& player) override;
    void SetScores(Board board, const std::vector<ScoreUpdate>& scores) override;
    long long Total(Board board) override;
    std::vector<BoardEntry> Range(Board board, long long first, long long count) override;
    std::optional<BoardEntry> Find(Board board, const std::string& player) override;

protected:
    Recorded Record(const std::string& player, const std::string& submission, const SubmissionVerdict& verdict,
                    const AnswerFor& answerFor) override;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    explicit SqliteBoards(std::unique_ptr<sqlite3, Closer> db);
    void Execute(const char* sql);
    engine::SqliteStatement Prepare(const char* sql);
    void Run(engine::SqliteStatement& statement);
    // Runs the steps in one write transaction, rolled back when a step throws.
    void InTransaction(const std::function<void()>& steps);
    void LoadBoards();
    std::string NameOf(const std::string& player);
    BoardIndex& Index(Board board) { return boards_[std::size_t(board)]; }

    std::unique_ptr<sqlite3, Closer> db_;
    std::array<BoardIndex, 3> boards_;
    std::uint64_t lastOrder_ = 0;
    engine::SqliteStatement findPlayer_;
    engine::SqliteStatement setScore_;
};

} // namespace service
