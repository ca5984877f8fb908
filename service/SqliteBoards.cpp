/*
 * Keeps players, answered submissions and scores in SQLite tables, and answers questions of rank
 * and size from one in-memory index per board. Open makes the tables, prepares the two statements
 * kept for reuse and fills the indexes before anyone gets the object. A score goes to the file
 * first and reaches the index only after the commit, so memory never runs ahead of the file.
 * Listing a board then needs the file for the players' names alone. Arrival numbers come from one
 * counter shared by the boards.
 */
#include "service/SqliteBoards.h"

#include <sqlite3.h>

#include "service/PlayerId.h"

namespace service {

// The v2 close puts off the real closing while prepared statements are still open, so it does not
// fail on them.
void SqliteBoards::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteBoards::SqliteBoards(std::unique_ptr<sqlite3, Closer> db) : db_(std::move(db)) {}

std::unique_ptr<SqliteBoards> SqliteBoards::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails. It is owned before the result is
    // checked, so the throw below still closes it, and the message is read while it is open.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc != SQLITE_OK) throw StoreUnavailable("cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : "no memory"));
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db.get(), 2000);
    std::unique_ptr<SqliteBoards> boards(new SqliteBoards(std::move(db)));
    // NORMAL: in WAL mode a crash may lose the last commits, never corrupt the file.
    boards->Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                    "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, token_hash TEXT NOT NULL,"
                    " name TEXT NOT NULL, created INTEGER NOT NULL, progress TEXT NOT NULL DEFAULT '');"
                    "CREATE TABLE IF NOT EXISTS submissions(player TEXT NOT NULL, id TEXT NOT NULL,"
                    " answer TEXT NOT NULL, PRIMARY KEY(player, id));"
                    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL,"
                    " score INTEGER NOT NULL, arrival INTEGER NOT NULL, PRIMARY KEY(board, player));");
    // Prepared only now because preparing a statement needs its tables to exist.
    boards->findPlayer_ = boards->Prepare("SELECT token_hash, name, created FROM players WHERE id = ?1");
    boards->setScore_ = boards->Prepare("INSERT INTO scores(board, player, score, arrival) VALUES(?1, ?2, ?3, ?4)"
                                        " ON CONFLICT(board, player) DO UPDATE SET score = ?3, arrival = ?4");
    boards->LoadBoards();
    return boards;
}

void SqliteBoards::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    // The message is SQLite's own allocation: it is copied before being freed, and the copy goes
    // into the exception.
    const std::string reason = message ? message : "unknown error";
    sqlite3_free(message);
    throw StoreUnavailable("sqlite: " + reason);
}

engine::SqliteStatement SqliteBoards::Prepare(const char* sql) {
    std::string error;
    auto statement = engine::SqliteStatement::Prepare(db_.get(), sql, error);
    if (!statement) throw StoreUnavailable("sqlite: " + error);
    return std::move(*statement);
}

// Turns a failed statement into the exception type that InTransaction catches, so a failing write
// inside a transaction rolls it back.
void SqliteBoards::Run(engine::SqliteStatement& statement) {
    if (!statement.Run()) throw StoreUnavailable("sqlite: " + statement.ErrorMessage());
}

void SqliteBoards::InTransaction(const std::function<void()>& steps) {
    // Stands outside the try: when BEGIN fails there is no transaction to roll back. COMMIT is
    // inside, so its failure is rolled back too.
    Execute("BEGIN IMMEDIATE");
    try {
        steps();
        Execute("COMMIT");
    } catch (const StoreUnavailable&) {
        // Called directly, with its result ignored, so that a failing rollback cannot replace the
        // exception that explains the first failure.
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteBoards::LoadBoards() {
    auto rows = Prepare("SELECT board, player, score, arrival FROM scores");
    while (rows.Step() == SQLITE_ROW) {
        const auto board = BoardNamed(rows.Text(0));
        const auto player = PlayerId::Key(rows.Text(1));
        // A row whose board name or player id is not recognised stays in the file but gets no
        // place in memory, nor does its arrival count.
        if (!board || !player) continue;
        const auto arrival = std::uint64_t(rows.Int(3));
        Index(*board).Set(*player, rows.Int(2), arrival);
        // The highest arrival over all boards: loading 4, 9 and 7 leaves 9, so the next score
        // placed gets 10 and ranks as later than the loaded ones.
        lastOrder_ = std::max(lastOrder_, arrival);
    }
    rows.Reset();
}

bool SqliteBoards::AddPlayer(const PlayerRecord& player) {
    auto insert = Prepare("INSERT OR IGNORE INTO players(id, token_hash, name, created) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, player.id).Bind(2, player.tokenHash).Bind(3, player.name).Bind(4, player.created);
    Run(insert);
    // An id already present makes the insert change no row, so the count tells a new player (1)
    // from a taken id (0).
    return sqlite3_changes(db_.get()) == 1;
}

std::optional<PlayerRecord> SqliteBoards::FindPlayer(const std::string& id) {
    findPlayer_.Bind(1, id);
    std::optional<PlayerRecord> found;
    const int rc = findPlayer_.Step();
    if (rc == SQLITE_ROW) found = PlayerRecord{id, findPlayer_.Text(0), findPlayer_.Text(1), findPlayer_.Int(2)};
    // The row is read before this, since a reset ends access to its columns. It also comes before
    // the throw, leaving the shared statement ready for the next call.
    findPlayer_.Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StoreUnavailable("sqlite: " + findPlayer_.ErrorMessage());
    return found;
}

// An id without a row updates nothing and is not reported.
void SqliteBoards::Rename(const std::string& id, const std::string& name) {
    auto update = Prepare("UPDATE players SET name = ?2 WHERE id = ?1");
    update.Bind(1, id).Bind(2, name);
    Run(update);
}

std::optional<std::string> SqliteBoards::FindSubmission(const std::string& player, const std::string& id) {
    auto query = Prepare("SELECT answer FROM submissions WHERE player = ?1 AND id = ?2");
    query.Bind(1, player).Bind(2, id);
    std::optional<std::string> answer;
    if (query.Step() == SQLITE_ROW) answer = query.Text(0);
    query.Reset();
    return answer;
}

PlayerProgress SqliteBoards::Progress(const std::string& player) {
    auto query = Prepare("SELECT progress FROM players WHERE id = ?1");
    query.Bind(1, player);
    const std::string text = query.Step() == SQLITE_ROW ? query.Text(0) : "";
    query.Reset();
    const auto progress = PlayerProgress::FromJson(text);
    // Inside Record this throw also undoes the transaction, so unreadable progress is never
    // overwritten.
    if (!progress) throw StoreUnavailable("sqlite: unreadable progress of player " + player);
    return *progress;
}

Recorded SqliteBoards::Record(const std::string& player, const std::string& submission,
                              const SubmissionVerdict& verdict, const AnswerFor& answerFor) {
    Recorded recorded;
    // BEGIN IMMEDIATE holds the file's write lock from the first read on.
    InTransaction([&] {
        recorded.before = Progress(player);
        recorded.after = recorded.before;
        // A submission sent again gets its stored answer: the verdict is not applied twice, and
        // `after` stays equal to `before`.
        if (auto answered = FindSubmission(player, submission)) {
            recorded.answer = std::move(*answered);
            return;
        }
        recorded.after.Apply(verdict);
        // The answer is made from the progress with this run already applied. It is stored in the
        // same transaction as that progress, so neither can be kept without the other.
        recorded.answer = answerFor(recorded.after);
        auto insert = Prepare("INSERT INTO submissions(player, id, answer) VALUES(?1, ?2, ?3)");
        insert.Bind(1, player).Bind(2, submission).Bind(3, recorded.answer);
        Run(insert);
        auto update = Prepare("UPDATE players SET progress = ?2 WHERE id = ?1");
        update.Bind(1, player).Bind(2, recorded.after.ToJson());
        Run(update);
    });
    return recorded;
}

void SqliteBoards::SetScores(Board board, const std::vector<ScoreUpdate>& scores) {
    struct Placed {
        std::uint64_t player;
        long long score;
        std::uint64_t order;
    };
    std::vector<Placed> placed; // put in memory only once the file has them
    placed.reserve(scores.size());
    // Counts on a copy, so a rolled-back batch leaves lastOrder_ as it was.
    std::uint64_t order = lastOrder_;
    const std::string name(BoardName(board));
    InTransaction([&] {
        for (const ScoreUpdate& s : scores) {
            const auto player = PlayerId::Key(s.player);
            if (!player) continue;
            // Only a higher score replaces the held one. With 500 held, another 500 is skipped and
            // the player keeps the earlier arrival.
            if (const auto held = Index(board).Find(*player); held && held->score >= s.score) continue;
            setScore_.Bind(1, name).Bind(2, s.player).Bind(3, s.score).Bind(4, static_cast<long long>(++order));
            Run(setScore_);
            placed.push_back({*player, s.score, order});
        }
    });
    // Reached only after the commit; a throw above leaves both the counter and the index
    // untouched.
    lastOrder_ = order;
    for (const Placed& p : placed) Index(board).Set(p.player, p.score, p.order);
}

long long SqliteBoards::Total(Board board) { return Index(board).Size(); }

// A ranked player without a row in players gets an empty name instead of failing the whole
// listing.
std::string SqliteBoards::NameOf(const std::string& player) {
    const auto found = FindPlayer(player);
    return found ? found->name : "";
}

std::vector<BoardEntry> SqliteBoards::Range(Board board, long long first, long long count) {
    std::vector<BoardEntry> entries;
    // Ranks count up from the first one asked for: a first of 10 and three entries give 10, 11 and
    // 12.
    long long rank = first;
    for (const auto& [key, score] : Index(board).Range(first, count)) {
        const std::string player = PlayerId::Text(key);
        entries.push_back({rank++, player, NameOf(player), score});
    }
    return entries;
}

std::optional<BoardEntry> SqliteBoards::Find(Board board, const std::string& player) {
    const auto key = PlayerId::Key(player);
    // Text that is no valid player id cannot be in the index, so it counts as not ranked.
    if (!key) return std::nullopt;
    const auto place = Index(board).Find(*key);
    if (!place) return std::nullopt;
    return BoardEntry{place->rank, player, NameOf(player), place->score};
}

} // namespace service
