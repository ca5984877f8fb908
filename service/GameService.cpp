/*
 * Answers the game's HTTP API under /v1/: sign-in, renaming, run submissions and board reads. Take
 * holds the store lock while it counts the request against its address and routes it, giving
 * either a finished answer or a Pending submission. Judge then plays the pending run back without
 * that lock and takes it again to record the result, so slow playback does not hold up other
 * requests. Answer does both on the calling thread; AnswerLater hands Judge to the workers. Store
 * calls run under the lock and inside Guarded, which turns exceptions into 503 or 500 answers.
 */
#include "service/GameService.h"

#include <algorithm>

#include "service/BoundedJson.h"
#include "service/PlayerId.h"
#include "service/PlayerName.h"
#include "service/Secrets.h"

namespace service {
namespace {

using engine::HttpAnswer;
using engine::HttpRequest;
using nlohmann::json;

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kLongestSubmissionId = 64;
constexpr const char* kBoardsPath = "/v1/boards/";

HttpAnswer Ok(const json& body) { return HttpAnswer::Json(200, body.dump()); }

// How long a client told that the service is busy waits before it asks again.
constexpr int kBusySeconds = 5;

HttpAnswer TryAgain(int status, const std::string& reason, int seconds) {
    HttpAnswer answer = HttpAnswer::Error(status, reason + ": try again in " + std::to_string(seconds) + " s");
    answer.headers += "Retry-After: " + std::to_string(seconds) + "\r\n";
    return answer;
}

HttpAnswer TooMany(int seconds) { return TryAgain(429, "too many requests", seconds); }

bool IsSubmission(const HttpRequest& request) { return request.method == "POST" && request.Path() == "/v1/submit"; }

// Runs a step of a request, a failure of the store or of the step becoming its answer.
template <class Step>
auto Guarded(const Step& step) -> decltype(step()) {
    // The StoreUnavailable handler has to come first, since that type is itself a std::exception
    // and would otherwise end as a 500. The error answers convert to whatever the step returns,
    // HttpAnswer or Routed.
    try {
        return step();
    } catch (const StoreUnavailable&) {
        return HttpAnswer::Error(503, "the boards are unavailable, try again later");
    } catch (const std::exception&) {
        // The server's threads must outlive any request.
        return HttpAnswer::Error(500, "the service failed on this request");
    }
}

bool ValidSubmissionId(const std::string& id) {
    return !id.empty() && id.size() <= kLongestSubmissionId &&
           id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") == std::string::npos;
}

// A query value: digits only, at most three of them, within [low, high].
std::optional<long long> QueryNumber(const std::string& query, const std::string& name, long long fallback,
                                     long long low, long long high) {
    // Walks the pairs between '&' signs: for "top=25&around=3" and the name "around" it skips the
    // first pair and gives 3. The first pair with the name decides, a missing one gives the
    // fallback, and a malformed or out-of-range one gives nothing, which Boards answers with 400.
    std::size_t at = 0;
    while (at < query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        at = end + 1;
        if (pair.rfind(name + "=", 0) != 0) continue;
        const std::string value = pair.substr(name.size() + 1);
        if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const long long number = std::stoll(value);
        if (number < low || number > high) return std::nullopt;
        return number;
    }
    return fallback;
}

} // namespace

GameService::GameService(std::shared_ptr<BoardStore> store, SubmissionCheck check, ServiceLimits limits, Clock clock)
    : store_(std::move(store)), check_(std::move(check)), limits_(limits), clock_(std::move(clock)),
      perAddress_(limits.requestsPerMinute, limits.requestsPerMinute),
      perPlayer_(limits.submitsPerMinute, limits.submitsPerMinute),
      workers_(std::make_unique<SubmissionWorkers>(limits.verifiers, limits.verifierQueue)) {}

std::size_t GameService::BodyLimit(const HttpRequest& head) const {
    const std::string path = head.Path();
    if (path == "/v1/submit") return limits_.submitBodyBytes;
    return path.rfind("/v1/", 0) == 0 ? limits_.otherBodyBytes : 0;
}

std::optional<HttpAnswer> GameService::Answer(const HttpRequest& request) {
    const std::string path = request.Path();
    if (path.rfind("/v1/", 0) != 0) return std::nullopt;
    Routed routed = Take(request, path);
    if (const auto* pending = std::get_if<Pending>(&routed)) return Judge(*pending);
    return std::get<HttpAnswer>(std::move(routed));
}

// False means the request is no submission and reply was not called. After true, reply has been
// called here or is left to a worker, which calls it once Judge is done.
bool GameService::AnswerLater(const HttpRequest& request, const Reply& reply) {
    if (!IsSubmission(request)) return false;
    Routed routed = Take(request, request.Path());
    if (auto* answer = std::get_if<HttpAnswer>(&routed)) {
        reply(std::move(*answer));
        return true;
    }
    Pending submission = std::get<Pending>(std::move(routed));
    // Copied out first: the lambda's capture moves submission away, and the arguments of one call
    // are evaluated in no fixed order, so submission.player could already be gone.
    const std::string player = submission.player;
    // A refused post must still be replied to here, or the client would wait for an answer that no
    // worker will give.
    if (!workers_->Post(player, [this, submission = std::move(submission), reply] { reply(Judge(submission)); }))
        reply(TryAgain(503, "the service is busy playing runs back", kBusySeconds));
    return true;
}

GameService::Routed GameService::Take(const HttpRequest& request, const std::string& path) {
    const std::lock_guard hold(storeLock_);
    return Guarded([&]() -> Routed {
        // Counted before routing, so unknown paths and bad tokens use up the address's allowance
        // too; a non-zero result is the seconds to wait.
        if (const int wait = perAddress_.Take(request.peer, clock_())) return TooMany(wait);
        return Route(request, path);
    });
}

GameService::Routed GameService::Route(const HttpRequest& request, const std::string& path) {
    const bool post = request.method == "POST";
    const bool get = request.method == "GET" || request.method == "HEAD";
    if (path.rfind(kBoardsPath, 0) == 0) {
        const auto board = BoardNamed(path.substr(std::string(kBoardsPath).size()));
        if (!board) return HttpAnswer::Error(404, "no such board (level, endless or coins)");
        return get ? Boards(request, *board) : HttpAnswer::Error(405, "boards are read with GET");
    }
    if (path != "/v1/signin" && path != "/v1/name" && path != "/v1/submit") return HttpAnswer::Error(404, "no such path");
    if (!post) return HttpAnswer::Error(405, path + " takes POST");
    if (path == "/v1/signin") return SignIn(request);
    if (path == "/v1/name") return Rename(request);
    return Submit(request);
}

std::optional<json> GameService::BodyObject(const HttpRequest& request) const {
    // No body counts as {}, which lets a client sign in without sending one; Submit turns the
    // empty object down itself.
    if (request.body.empty()) return json::object();
    auto body = BoundedJson::Parse(request.body, limits_.maxJsonDepth);
    if (!body || !body->is_object()) return std::nullopt;
    return body;
}

std::optional<PlayerRecord> GameService::Authorize(const HttpRequest& request) {
    const std::string& header = request.authorization;
    const std::string scheme = "Bearer ";
    constexpr std::size_t kTokenDigits = kTokenBytes * 2;
    // The header is "Bearer ", the id, a dot and 64 hex digits for the 32 token bytes. Checking
    // the exact length first keeps the dot's index and the substr calls below within the text.
    if (header.size() != scheme.size() + PlayerId::kLength + 1 + kTokenDigits || header.rfind(scheme, 0) != 0 ||
        header[scheme.size() + PlayerId::kLength] != '.')
        return std::nullopt;
    const std::string id = header.substr(scheme.size(), PlayerId::kLength);
    const std::string token = header.substr(scheme.size() + PlayerId::kLength + 1);
    if (!PlayerId::Valid(id) || token.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    auto player = store_->FindPlayer(id);
    // The store keeps only the token's hash, so the token sent is hashed before the comparison. An
    // unknown id and a wrong token give the same result, and the client is not told which it was.
    if (!player || !Secrets::SameText(Secrets::Sha256Hex(token), player->tokenHash)) return std::nullopt;
    return player;
}

HttpAnswer GameService::SignIn(const HttpRequest& request) {
    const auto body = BodyObject(request);
    if (!body) return HttpAnswer::Error(400, "the body is not a JSON object");
    PlayerRecord player;
    if (body->contains("name")) {
        const json& name = (*body)["name"];
        if (!name.is_string() || !PlayerName::Valid(name.get<std::string>()))
            return HttpAnswer::Error(400, "a name is 3 to 16 letters, digits, spaces, '_' or '-'");
        player.name = name.get<std::string>();
    }
    const std::string token = Secrets::RandomHex(kTokenBytes);
    player.tokenHash = Secrets::Sha256Hex(token);
    player.created = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    // A taken id (one chance in 2^64 per player) draws another.
    do {
        // Each random byte makes two hex digits, hence half the length. The default name comes
        // from the id, so it is made anew with every draw.
        player.id = Secrets::RandomHex(PlayerId::kLength / 2);
        if (!body->contains("name")) player.name = PlayerName::Default(player.id);
    } while (!store_->AddPlayer(player));
    return Ok({{"player", player.id}, {"token", token}, {"name", player.name}});
}

HttpAnswer GameService::Rename(const HttpRequest& request) {
    const auto player = Authorize(request);
    if (!player) return HttpAnswer::Error(401, "unknown player or bad token");
    const auto body = BodyObject(request);
    if (!body) return HttpAnswer::Error(400, "the body is not a JSON object");
    const auto name = body->find("name");
    if (name == body->end() || !name->is_string() || !PlayerName::Valid(name->get<std::string>()))
        return HttpAnswer::Error(400, "a name is 3 to 16 letters, digits, spaces, '_' or '-'");
    store_->Rename(player->id, name->get<std::string>());
    return Ok({{"player", player->id}, {"name", name->get<std::string>()}});
}

GameService::Routed GameService::Submit(const HttpRequest& request) {
    const auto player = Authorize(request);
    if (!player) return HttpAnswer::Error(401, "unknown player or bad token");
    // Charged before the body is parsed and the id looked up, so malformed runs and repeats count
    // against the player as well.
    if (const int wait = perPlayer_.Take(player->id, clock_())) return TooMany(wait);
    auto replay = BodyObject(request);
    if (!replay || replay->empty()) return HttpAnswer::Error(400, "the body is not a replay's JSON object");
    std::string id;
    if (const auto given = replay->find("id"); given != replay->end()) {
        if (!given->is_string() || !ValidSubmissionId(given->get<std::string>()))
            return HttpAnswer::Error(400, "a submission id is 1 to 64 of A-Z, a-z, 0-9, '_' and '-'");
        id = given->get<std::string>();
        // The id is copied above because erase invalidates given; the verifier then gets the
        // replay without the id field.
        replay->erase("id");
        // An id already on record gets its stored answer without the run being played again, so a
        // client may resend after a lost reply.
        if (auto answered = store_->FindSubmission(player->id, id)) return HttpAnswer::Json(200, std::move(*answered));
    } else {
        id = "service-" + Secrets::RandomHex(12);
    }
    return Pending{player->id, id, replay->dump()};
}

HttpAnswer GameService::Judge(const Pending& submission) {
    SubmissionVerdict verdict;
    try {
        verdict = check_(submission.replay);
    } catch (const CheckUnavailable&) {
        // Not the run's fault: the client sends it again later.
        return TryAgain(503, "the service cannot play runs back now", kBusySeconds);
    } catch (const std::exception&) {
        verdict = {};
        verdict.reason = "the replay cannot be read";
    }
    // A refused run is not recorded, so its id stays free for a later submission.
    if (!verdict.accepted)
        return HttpAnswer::Json(422, json{{"accepted", false}, {"error", verdict.reason}}.dump());
    const auto answerFor = [&submission](const PlayerProgress& after) {
        json boards = json::object();
        for (const Board board : kBoards) boards[std::string(BoardName(board))] = after.Score(board);
        return json{{"accepted", true}, {"id", submission.id}, {"boards", boards}}.dump();
    };
    const std::lock_guard hold(storeLock_);
    return Guarded([&] {
        // Two copies of one submission can both pass Submit's lookup while neither is recorded
        // yet. Accept settles it: the second changes nothing and gets the first one's answer.
        return HttpAnswer::Json(200, store_->Accept(submission.player, submission.id, verdict, answerFor));
    });
}

json GameService::Entries(const std::vector<BoardEntry>& entries) const {
    json list = json::array();
    for (const BoardEntry& e : entries)
        list.push_back({{"rank", e.rank}, {"player", e.player}, {"name", e.name}, {"score", e.score}});
    return list;
}

HttpAnswer GameService::Boards(const HttpRequest& request, Board board) {
    const std::string target = request.target;
    const std::size_t mark = target.find('?');
    // Without a '#', find gives npos and the count becomes huge, which substr cuts to the end of
    // the target.
    const std::string query = mark == std::string::npos ? "" : target.substr(mark + 1, target.find('#') - mark - 1);
    const auto top = QueryNumber(query, "top", 10, 1, 100);
    const auto around = QueryNumber(query, "around", 5, 0, 25);
    if (!top || !around) return HttpAnswer::Error(400, "top is 1 to 100, around 0 to 25");
    std::optional<PlayerRecord> player;
    // No header reads the board anonymously, but a bad one is refused rather than treated as
    // anonymous.
    if (!request.authorization.empty() && !(player = Authorize(request)))
        return HttpAnswer::Error(401, "unknown player or bad token");
    json answer{{"board", BoardName(board)},
                {"total", store_->Total(board)},
                {"top", Entries(store_->Range(board, 1, *top))},
                {"me", nullptr},
                {"around", json::array()}};
    if (player)
        if (const auto me = store_->Find(board, player->id)) {
            answer["me"] = {{"rank", me->rank}, {"score", me->score}};
            // The window is cut at the top: with around 5, rank 20 gives first 15 and count 11
            // (ranks 15 to 25), while rank 3 gives first 1 and count 8 (ranks 1 to 8). Past the
            // board's end, Range has fewer entries to give.
            const long long first = std::max(1LL, me->rank - *around);
            answer["around"] = Entries(store_->Range(board, first, me->rank - first + *around + 1));
        }
    return Ok(answer);
}

} // namespace service
