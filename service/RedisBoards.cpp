/*
 * Keeps players, their submissions and the boards in Redis over a single connection. Each command
 * goes through Pipeline(), which reconnects after a broken connection and turns connection and
 * command errors into StoreUnavailable. A player is a hash, with a second hash for the answers to
 * their submissions; a board is a sorted set, a hash from player to member and an arrival counter.
 * Record() updates a player's progress and SetScores() the boards, as separate steps. Since
 * replies are matched to commands by order and WATCH belongs to the connection, calls must not
 * overlap.
 */
#include "service/RedisBoards.h"

#include <hiredis/hiredis.h>

#include <cstdio>

#include "service/PlayerId.h"

namespace service {
namespace {

// Scores sent per script call. Redis serves no other client while a script runs, so this bounds
// both the command's size and the pause.
constexpr std::size_t kChunk = 10000;
// Two seconds, for connecting and then for each read or write on the connection.
constexpr timeval kTimeout{2, 0};
// Tries at recording a submission while other services change the same player.
constexpr int kRecordAttempts = 32;

// Puts (player, score) pairs on a board (KEYS: its sorted set, its player-to-member
// hash, its arrival count) in one step, so that services writing one player at once
// neither leave two members for them nor lower a score. A member is the inverted
// arrival number as 16 hex digits (two halves, as Lua's numbers are doubles) and the
// player's id: inverted so that the earlier arrival is the greater member, as Redis
// ranks equal scores by member, greatest first, in a descending rank.
constexpr const char* kRaiseScores = R"lua(
local placed = 0
for i = 1, #ARGV, 2 do
  local player, score = ARGV[i], tonumber(ARGV[i + 1])
  local old = redis.call('HGET', KEYS[2], player)
  local held = old and redis.call('ZSCORE', KEYS[1], old)
  if not held or tonumber(held) < score then
    local arrival = redis.call('INCR', KEYS[3])
    local member = string.format('%08x%08x', 4294967295 - math.floor(arrival / 4294967296),
                                 4294967295 - arrival % 4294967296) .. player
    if old then redis.call('ZREM', KEYS[1], old) end
    redis.call('ZADD', KEYS[1], score, member)
    redis.call('HSET', KEYS[2], player, member)
    placed = placed + 1
  end
end
return placed
)lua";

// Redis Cluster hashes only the part in braces, so the player's key and the same key with ":subs"
// land in one slot, as a transaction over both needs.
std::string PlayerKey(const std::string& id) { return "{player:" + id + "}"; }
// The braces put a board's three keys in one slot, which a script using them together requires.
std::string BoardKey(Board board, const char* part) { return "{board:" + std::string(BoardName(board)) + "}:" + part; }

// Gives empty text for nil and for other reply types, so callers that must tell a missing value
// from an empty one ask IsNil() first.
std::string Text(const redisReply* reply) {
    return reply && (reply->type == REDIS_REPLY_STRING || reply->type == REDIS_REPLY_STATUS)
               ? std::string(reply->str, reply->len)
               : std::string();
}

bool IsNil(const redisReply* reply) { return !reply || reply->type == REDIS_REPLY_NIL; }

// Nil counts as 0. Scores are doubles in Redis, so whole numbers are exact only up to 2^53.
long long Number(const redisReply* reply) {
    if (!reply) return 0;
    if (reply->type == REDIS_REPLY_INTEGER) return reply->integer;
    const std::string text = Text(reply);
    // Scores come back as doubles' text; the boards only hold whole numbers.
    return text.empty() ? 0 : static_cast<long long>(std::stod(text));
}

} // namespace

void RedisBoards::ContextCloser::operator()(redisContext* context) const { redisFree(context); }
void RedisBoards::ReplyFreer::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisBoards::RedisBoards(std::unique_ptr<redisContext, ContextCloser> context, std::string host, int port)
    : context_(std::move(context)), host_(std::move(host)), port_(port) {}

RedisBoards::~RedisBoards() = default;

std::unique_ptr<redisContext, RedisBoards::ContextCloser> RedisBoards::Open(const std::string& host, int port,
                                                                          const std::string& failure) {
    std::unique_ptr<redisContext, ContextCloser> context(redisConnectWithTimeout(host.c_str(), port, kTimeout));
    // hiredis returns null only when it cannot allocate a context; other failures come back as a
    // context with err set, which is freed as the exception leaves.
    if (!context || context->err) throw StoreUnavailable(failure + (context ? context->errstr : "no memory"));
    // The timeout given to connect covers connecting only; this one covers the commands that
    // follow.
    redisSetTimeout(context.get(), kTimeout);
    return context;
}

std::unique_ptr<RedisBoards> RedisBoards::Connect(const std::string& host, int port) {
    auto context = Open(host, port, "cannot reach redis at " + host + ":" + std::to_string(port) + ": ");
    std::unique_ptr<RedisBoards> boards(new RedisBoards(std::move(context), host, port));
    // An open socket does not prove that the server takes commands; an error reply to PING throws
    // here.
    boards->Run({"PING"});
    return boards;
}

// If Open() throws, context_ keeps the broken connection with its err set, so the next Pipeline()
// tries again.
void RedisBoards::Reconnect() { context_ = Open(host_, port_, "redis at " + host_ + ":" + std::to_string(port_) + " is gone: "); }

// Sends all commands before reading a reply, so a batch costs one round trip, and returns one
// reply per command in the same order. A connection that breaks midway is not retried, because
// some commands may already have run; the next call reconnects.
std::vector<RedisBoards::Reply> RedisBoards::Pipeline(const std::vector<Command>& commands) {
    if (context_->err) Reconnect();
    for (const Command& command : commands) {
        std::vector<const char*> argv;
        std::vector<std::size_t> lengths;
        for (const std::string& arg : command) {
            argv.push_back(arg.data());
            lengths.push_back(arg.size());
        }
        // hiredis copies the command into its output buffer, so argv need not outlive this call.
        // Explicit lengths let an argument hold any bytes.
        if (redisAppendCommandArgv(context_.get(), int(argv.size()), argv.data(), lengths.data()) != REDIS_OK)
            throw StoreUnavailable(std::string("redis: ") + context_->errstr);
    }
    std::vector<Reply> replies;
    replies.reserve(commands.size());
    std::string failure;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        void* raw = nullptr;
        if (redisGetReply(context_.get(), &raw) != REDIS_OK) throw StoreUnavailable(std::string("redis: ") + context_->errstr);
        Reply reply(static_cast<redisReply*>(raw));
        // An error reply does not end the loop: replies left unread would be taken for the answers
        // to later commands. The first error is the one reported, as later ones may only follow
        // from it.
        if (reply && reply->type == REDIS_REPLY_ERROR && failure.empty()) failure = std::string(reply->str, reply->len);
        replies.push_back(std::move(reply));
    }
    if (!failure.empty()) throw StoreUnavailable("redis: " + failure);
    return replies;
}

RedisBoards::Reply RedisBoards::Run(const Command& command) { return std::move(Pipeline({command}).front()); }

bool RedisBoards::AddPlayer(const PlayerRecord& player) {
    const std::string key = PlayerKey(player.id);
    // HSETNX sets the token only if there is none, so when two callers add the same id just one
    // gets 1 and goes on to write the rest.
    if (Number(Run({"HSETNX", key, "token", player.tokenHash}).get()) != 1) return false;
    Run({"HSET", key, "name", player.name, "created", std::to_string(player.created), "progress", ""});
    return true;
}

std::optional<PlayerRecord> RedisBoards::FindPlayer(const std::string& id) {
    const Reply reply = Run({"HMGET", PlayerKey(id), "token", "name", "created"});
    // HMGET answers with three elements even for a missing key, all nil, so the token decides
    // whether the player exists.
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements != 3 || IsNil(reply->element[0])) return std::nullopt;
    return PlayerRecord{id, Text(reply->element[0]), Text(reply->element[1]), Number(reply->element[2])};
}

void RedisBoards::Rename(const std::string& id, const std::string& name) { Run({"HSET", PlayerKey(id), "name", name}); }

std::optional<std::string> RedisBoards::FindSubmission(const std::string& player, const std::string& id) {
    const Reply reply = Run({"HGET", PlayerKey(player) + ":subs", id});
    if (IsNil(reply.get())) return std::nullopt;
    return Text(reply.get());
}

PlayerProgress RedisBoards::Progress(const std::string& player) {
    const auto progress = PlayerProgress::FromJson(Text(Run({"HGET", PlayerKey(player), "progress"}).get()));
    // Falling back to empty progress here would let the next write erase what the player has
    // earned.
    if (!progress) throw StoreUnavailable("redis: unreadable progress of player " + player);
    return *progress;
}

// Records a submission at most once per player and id: the stored answer marks it as done, and a
// repeat gets that answer back without its coins being added again. answerFor may run once per
// attempt, so it should only build the answer.
Recorded RedisBoards::Record(const std::string& player, const std::string& submission,
                             const SubmissionVerdict& verdict, const AnswerFor& answerFor) {
    // Optimistic: WATCH the player's keys, read, and write in a MULTI that EXEC drops
    // when another service changed them meanwhile; then read again. The progress's
    // rules stay in C++, and both keys share the player's slot.
    const std::string key = PlayerKey(player), subs = key + ":subs";
    for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
        // Must come before the reads, or a change between reading and watching would go unnoticed.
        // The player's hash also holds the name, so a rename meanwhile costs another attempt too.
        Run({"WATCH", key, subs});
        const std::vector<Reply> read = Pipeline({{"HGET", subs, submission}, {"HGET", key, "progress"}});
        const auto before = PlayerProgress::FromJson(Text(read[1].get()));
        // These two ways out send no EXEC, which would have ended the watch. Left in place, it
        // could make a later transaction on this connection fail over an unrelated change.
        if (!before || !IsNil(read[0].get())) Run({"UNWATCH"});
        if (!before) throw StoreUnavailable("redis: unreadable progress of player " + player);
        // Both progress copies start as stored, so a repeated submission reports no change.
        Recorded recorded{"", *before, *before};
        if (!IsNil(read[0].get())) {
            recorded.answer = Text(read[0].get());
            return recorded;
        }
        recorded.after.Apply(verdict);
        recorded.answer = answerFor(recorded.after);
        // The answer and the progress are written together, so a submission can't be marked as
        // done without its result counting, nor count without being marked.
        const std::vector<Reply> written = Pipeline({{"MULTI"},
                                                     {"HSET", subs, submission, recorded.answer},
                                                     {"HSET", key, "progress", recorded.after.ToJson()},
                                                     {"EXEC"}});
        // EXEC replies nil when a watched key has changed. Nothing was written then, so the next
        // attempt starts from fresh reads.
        if (!IsNil(written.back().get())) return recorded;
    }
    throw StoreUnavailable("redis: player " + player + " kept changing while their submission was recorded");
}

// 25000 scores go out as 0-10000, 10000-20000 and 20000-25000. Each chunk is a step of its own, so
// an error leaves the earlier ones in place; sending everything again is harmless, as the script
// only ever raises a score.
void RedisBoards::SetScores(Board board, const std::vector<ScoreUpdate>& scores) {
    for (std::size_t from = 0; from < scores.size(); from += kChunk)
        SetChunk(board, scores, from, std::min(scores.size(), from + kChunk));
}

void RedisBoards::SetChunk(Board board, const std::vector<ScoreUpdate>& scores, std::size_t from, std::size_t to) {
    // "3" tells Redis how many of the arguments are keys; their order must match KEYS[1] to
    // KEYS[3] in the script.
    Command eval{"EVAL", kRaiseScores, "3", BoardKey(board, "z"), BoardKey(board, "m"), BoardKey(board, "seq")};
    for (std::size_t i = from; i < to; ++i) {
        // Members are cut apart by position, so only ids of the exact length and form may go in.
        if (!PlayerId::Valid(scores[i].player)) continue;
        eval.push_back(scores[i].player);
        eval.push_back(std::to_string(scores[i].score));
    }
    Run(eval);
}

long long RedisBoards::Total(Board board) { return Number(Run({"ZCARD", BoardKey(board, "z")}).get()); }

// Names in the order of the given players, fetched in one round trip; a player without one gets an
// empty name.
std::vector<std::string> RedisBoards::Names(const std::vector<std::string>& players) {
    std::vector<Command> lookups;
    for (const std::string& p : players) lookups.push_back({"HGET", PlayerKey(p), "name"});
    std::vector<std::string> names;
    for (const Reply& reply : Pipeline(lookups)) names.push_back(Text(reply.get()));
    return names;
}

std::vector<BoardEntry> RedisBoards::Range(Board board, long long first, long long count) {
    std::vector<BoardEntry> entries;
    if (first < 1 || count <= 0) return entries;
    // Ranks count from 1, while ZREVRANGE counts from 0 and includes its end: first 11 and count
    // 10 ask for 10 to 19.
    const Reply reply = Run({"ZREVRANGE", BoardKey(board, "z"), std::to_string(first - 1),
                             std::to_string(first + count - 2), "WITHSCORES"});
    if (reply->type != REDIS_REPLY_ARRAY) return entries;
    std::vector<std::string> players;
    // Members and scores alternate in the reply, so i / 2 is the entry's offset from the first
    // rank.
    for (std::size_t i = 0; i + 1 < reply->elements; i += 2) {
        const std::string member = Text(reply->element[i]);
        // Drops the 16 digits of the inverted arrival number, which leaves the player's id.
        // Arrival 1 has the prefix fffffffffffffffe and arrival 2 fffffffffffffffd, so the earlier
        // one ranks higher on equal scores.
        const std::string player = member.size() > 16 ? member.substr(16) : "";
        entries.push_back({first + long(i / 2), player, "", Number(reply->element[i + 1])});
        players.push_back(player);
    }
    const std::vector<std::string> names = Names(players);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].name = names[i];
    return entries;
}

std::optional<BoardEntry> RedisBoards::Find(Board board, const std::string& player) {
    // The sorted set can only be asked by whole member, and the arrival part can't be worked out
    // from the id, hence this lookup first.
    const std::string member = Text(Run({"HGET", BoardKey(board, "m"), player}).get());
    if (member.empty()) return std::nullopt;
    const std::string zset = BoardKey(board, "z");
    const std::vector<Reply> replies = Pipeline({{"ZREVRANK", zset, member}, {"ZSCORE", zset, member},
                                                 {"HGET", PlayerKey(player), "name"}});
    if (IsNil(replies[0].get())) return std::nullopt;
    // ZREVRANK counts from 0, so the leader's 0 becomes rank 1.
    return BoardEntry{Number(replies[0].get()) + 1, player, Text(replies[2].get()), Number(replies[1].get())};
}

} // namespace service
