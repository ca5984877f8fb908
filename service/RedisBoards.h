#pragma once
#include <memory>
#include <string>
#include <vector>

#include "service/BoardStore.h"

struct redisContext;
struct redisReply;

namespace service {

// The boards in Redis, for a service that outgrows one machine (several services
// share one Redis or a Redis Cluster). A board is a sorted set `{board:NAME}:z` whose
// members are the arrival order, inverted, as 16 hex digits followed by the player's
// id: equal scores sort by member, so the earlier arrival ranks first.
// `{board:NAME}:m` maps a player to their member and `{board:NAME}:seq` counts
// arrivals. A player is the hash `{player:ID}`, their accepted submissions
// `{player:ID}:subs`. The braces are Redis Cluster's hash tags: a board's keys share
// one slot, and so do a player's, so every multi-key step stays on one node while
// boards and players spread over the cluster. Commands go as argument vectors only.
class RedisBoards final : public BoardStore {
public:
    // Throws StoreUnavailable when Redis cannot be reached.
    static std::unique_ptr<RedisBoards> Connect(const std::string& host, int port);
    ~RedisBoards() override;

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
    struct ContextCloser {
        void operator()(redisContext* context) const;
    };
    struct ReplyFreer {
        void operator()(redisReply* reply) const;
    };
    using Reply = std::unique_ptr<redisReply, ReplyFreer>;
    using Command = std::vector<std::string>;

    RedisBoards(std::unique_ptr<redisContext, ContextCloser> context, std::string host, int port);
    // Sends the commands together and takes their replies in order; an error reply
    // or a lost connection throws StoreUnavailable.
    std::vector<Reply> Pipeline(const std::vector<Command>& commands);
    Reply Run(const Command& command);
    // A connection with the timeouts set; throws StoreUnavailable, `failure` then the
    // reason, when Redis does not answer.
    static std::unique_ptr<redisContext, ContextCloser> Open(const std::string& host, int port,
                                                             const std::string& failure);
    void Reconnect();
    std::vector<std::string> Names(const std::vector<std::string>& players);
    void SetChunk(Board board, const std::vector<ScoreUpdate>& scores, std::size_t from, std::size_t to);

    std::unique_ptr<redisContext, ContextCloser> context_;
    std::string host_;
    int port_;
};

} // namespace service
