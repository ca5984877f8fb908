/*
 * Draws the leaderboard overlay and keeps its contents in step with the chosen tab. Open lays out
 * the fixed frame once (heading, player line, close button, tabs) and then calls Refresh, which
 * throws away the body under the tabs and builds a new one. Select and ShowShared change the state
 * and call Refresh too, so the picture follows from selected_, shared_ and the two player names. A
 * board with an entry in shared_ is drawn by ShowStanding, any other by ShowLocal. tabs_ runs
 * parallel to boards_, index by index.
 */
#include "engine/services/LeaderboardScreen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/SheetKit.h"
#include "engine/services/StoreTransaction.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using K = SheetKit;

// Positions on the card are measured from its centre with y growing downwards: its top edge lies
// at y = -310 and its left edge at x = -480.
constexpr Vec2 kCardSize{960.0f, 620.0f};
constexpr float kTabWidth = 280.0f;
constexpr Color kTabIdle = Color::Rgb8(226, 228, 236);
constexpr Color kRowShade = Color::Rgb8(236, 238, 244);

// 1234567 reads "1,234,567".
std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an inserted comma does not shift the places still to come: for
    // 1234567 i is 4, giving "1234,567", then 1, giving "1,234,567". Three digits or fewer never
    // enter the loop.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), ",");
    return value < 0 ? "-" + digits : digits;
}

// The date alone, "2026-12-25", cut from the same text as Minute.
std::string Day(std::int64_t time) { return StoreTransaction::FormatTime(time).substr(0, 10); }
// "2026-12-25 13:27".
std::string Minute(std::int64_t time) { return StoreTransaction::FormatTime(time).substr(0, 16); }

constexpr Color kOffline = Color::Rgb8(200, 60, 50);
constexpr Color kOwnRow = Color::Rgb8(255, 240, 190);
// Rows are 30 high, so this leaves a gap of 4. Ten rows starting at -120 end with one centred on
// 186, still on the card once the body's offset of 60 is added.
constexpr float kRowStep = 34.0f;

// One entry of a shared board: rank, name and score; the player's own row stands out.
void EntryRow(GameObject& parent, const std::string& name, const BoardStanding::Entry& entry, Vec2 at, bool own,
              std::size_t index) {
    // The own-row colour wins over the alternating shades that index gives the others.
    Image& shade = K::Card(parent, name, at, {420.0f, 30.0f}, own ? kOwnRow : (index % 2 == 0 ? kRowShade : K::kCard),
                           8.0f);
    shade.raycastTarget = false;
    GameObject& row = shade.gameObject();
    // The labels are children of the row and placed from its centre. The three columns meet
    // without overlapping: rank -205 to -115, name -115 to 95, score 95 to 205.
    K::Label(row, name + "Rank", "#" + Grouped(entry.rank), {-160.0f, 0.0f}, {90.0f, 28.0f}, 22.0f, K::kMuted,
             TextAlign::Left, true);
    K::Label(row, name + "Name", entry.name, {-10.0f, 0.0f}, {210.0f, 28.0f}, 22.0f, K::kInk, TextAlign::Left);
    K::Label(row, name + "Score", Grouped(entry.score), {150.0f, 0.0f}, {110.0f, 28.0f}, 22.0f, K::kInk,
             TextAlign::Right, true);
}

} // namespace

LeaderboardScreen& LeaderboardScreen::Open(const std::string& playerName) {
    // Keeps one screen at a time. Close sets closed_ at once, so Current no longer returns the old
    // screen even if its object can still be found.
    if (LeaderboardScreen* open = Current()) open->Close();
    GameObject& root = K::Overlay("LeaderboardScreen", K::kSheetSortOrder);
    GameObject& card = K::Card(root, "leaderboardCard", {}, kCardSize, K::kCard, 26.0f).gameObject();
    const float top = -kCardSize.y * 0.5f;
    GameObject& badge = root.world().Create("leaderboardTrophy", &card);
    badge.transform().localPosition = {-kCardSize.x * 0.5f + 64.0f, top + 52.0f};
    auto& trophy = badge.Add<Image>("trophy");
    trophy.size = {64.0f, 64.0f};
    trophy.raycastTarget = false;
    // The 200 is half the label's width: it puts the left edge of the text 110 from the card's
    // edge, just right of the trophy.
    K::Label(card, "leaderboardHeading", "LEADERBOARDS", {-kCardSize.x * 0.5f + 110.0f + 200.0f, top + 52.0f},
             {400.0f, 48.0f}, 38.0f, K::kInk, TextAlign::Left, true);
    const std::string who = playerName.empty() ? "Not signed in" : "Signed in as " + playerName;
    Text& playerLine = K::Label(card, "leaderboardPlayer", who, {150.0f, top + 52.0f}, {420.0f, 32.0f}, 24.0f,
                                K::kMuted, TextAlign::Right);
    Button& close = K::Action(card, kCloseButton, "", {kCardSize.x * 0.5f - 52.0f, top + 52.0f}, {64.0f, 64.0f},
                              K::kMuted, K::kInk);
    GameObject& cross = root.world().Create("leaderboardCloseIcon", &close.gameObject());
    auto& icon = cross.Add<Image>("close");
    icon.size = {34.0f, 34.0f};
    icon.raycastTarget = false;

    // The fields have to be filled before the calls below: BuildTabs reads boards_, and Refresh
    // reads the boards, the tabs, the player line and the name.
    auto& screen = root.Add<LeaderboardScreen>();
    screen.player_ = playerName;
    screen.playerLine_ = playerLine.gameObject();
    screen.boards_ = ScoreBoards::Listing();
    close.onClick.Add(&screen, &LeaderboardScreen::Close);
    screen.BuildTabs(card);
    // An empty body for Refresh to replace. Refresh takes the parent for the new body from the old
    // one and stops early when there is none.
    GameObject& body = root.world().Create("leaderboardBody", &card);
    body.transform().localPosition = {0.0f, 60.0f};
    screen.body_ = body;
    screen.Refresh();
    return screen;
}

LeaderboardScreen* LeaderboardScreen::Current() {
    if (!World::HasCurrent()) return nullptr;
    for (LeaderboardScreen* screen : World::Current().FindObjectsOfType<LeaderboardScreen>(true))
        if (!screen->closed_) return screen;
    return nullptr;
}

void LeaderboardScreen::BuildTabs(GameObject& card) {
    const float y = -kCardSize.y * 0.5f + 136.0f;
    const float step = kTabWidth + 16.0f;
    // Centres the row of tabs on the card. With three boards the step is 296, so the tabs sit at
    // -296, 0 and 296.
    const float first = -step * float(boards_.size() - 1) * 0.5f;
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        Button& tab = K::Action(card, "leaderboardTab_" + boards_[i].id, boards_[i].title,
                                {first + step * float(i), y}, {kTabWidth, 60.0f}, kTabIdle, K::kInk);
        // The index is captured by value, since i goes on changing after the handler is added.
        tab.onClick.Add(this, [this, i] { Select(i); });
        tabs_.emplace_back(tab.gameObject());
    }
}

void LeaderboardScreen::Select(std::size_t tab) {
    // An index past the end changes nothing. This keeps selected_ valid for the lookup in Refresh
    // whenever there are boards.
    if (tab >= boards_.size()) return;
    selected_ = tab;
    Refresh();
}

void LeaderboardScreen::Refresh() {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i]) continue;
        const bool on = i == selected_;
        if (auto* face = tabs_[i]->Get<Image>()) face->color = on ? K::kAccent : kTabIdle;
        if (auto* caption = tabs_[i]->GetInChildren<Text>()) caption->style.color = on ? Color::White() : K::kInk;
    }
    if (!body_) return;
    World& world = body_->world();
    // Read before the old body is destroyed, because the new one must hang under the same card.
    GameObject* parent = body_->Parent();
    world.Destroy(*body_);
    GameObject& body = world.Create("leaderboardBody", parent);
    body.transform().localPosition = {0.0f, 60.0f};
    body_ = body;
    if (boards_.empty()) return;
    const ScoreBoards::Board& board = boards_[selected_];
    const auto shared = shared_.find(board.id);
    if (Text* line = playerLine_ ? playerLine_->Get<Text>() : nullptr) {
        // The shared name counts only on a board that has a shared standing. Opened with no name
        // and later given "Ann" by ShowShared, the line reads "Signed in as Ann" on that board and
        // "Not signed in" on a local one.
        const std::string& name = shared != shared_.end() && !sharedPlayer_.empty() ? sharedPlayer_ : player_;
        line->SetText(name.empty() ? "Not signed in" : "Signed in as " + name);
    }
    if (shared != shared_.end()) {
        ShowStanding(body, shared->second);
        return;
    }
    // Added before ShowLocal, so the mark is there even when only the sign-in hint follows.
    K::Label(body, kOfflineLabel, "OFFLINE", {-230.0f, -165.0f}, {380.0f, 30.0f}, 24.0f, kOffline, TextAlign::Left,
             true);
    ShowLocal(body, board);
}

void LeaderboardScreen::ShowLocal(GameObject& body, const ScoreBoards::Board& board) const {
    // This goes by the name given to Open; a name that came through ShowShared does not unlock the
    // local scores.
    if (player_.empty()) {
        K::Label(body, "leaderboardSignInHint", "Sign in to the game service to see your scores.", {0.0f, 0.0f},
                 {820.0f, 40.0f}, 28.0f, K::kMuted);
        return;
    }
    const ScoreBoards::Submission best = ScoreBoards::Best(board.id);
    std::vector<ScoreBoards::Submission> rows = ScoreBoards::Submissions(board.id);

    Image& bestPlate = K::Card(body, "leaderboardBestPlate", {-230.0f, 40.0f}, {380.0f, 300.0f},
                               Color::Rgb8(255, 240, 190), 22.0f);
    bestPlate.raycastTarget = false;
    GameObject& plate = bestPlate.gameObject();
    K::Label(plate, "leaderboardBestCaption", "YOUR BEST", {0.0f, -104.0f}, {340.0f, 34.0f}, 26.0f, K::kMuted,
             TextAlign::Center, true);
    // A negative best score stands for none at all: it reads "-" here, and the date line below
    // says "no score yet".
    K::Label(plate, "leaderboardBestScore", best.score < 0 ? "-" : Grouped(best.score), {0.0f, -20.0f},
             {340.0f, 90.0f}, 76.0f, K::kInk, TextAlign::Center, true);
    K::Label(plate, "leaderboardBestUnit", board.unit, {0.0f, 44.0f}, {340.0f, 30.0f}, 24.0f, K::kMuted);
    K::Label(plate, "leaderboardBestDate", best.score < 0 ? "no score yet" : "on " + Day(best.time), {0.0f, 104.0f},
             {340.0f, 30.0f}, 22.0f, K::kMuted);

    K::Label(body, "leaderboardRecentCaption", "RECENT SCORES", {210.0f, -92.0f}, {420.0f, 34.0f}, 26.0f, K::kMuted,
             TextAlign::Left, true);
    if (rows.empty())
        K::Label(body, "leaderboardRecentEmpty", "Nothing submitted yet", {210.0f, -40.0f}, {420.0f, 30.0f}, 24.0f,
                 K::kMuted, TextAlign::Left);
    // Turns the list round so that its last entries lead and the limit cuts off the first ones. Of
    // eight submissions, numbers 7 down to 2 are shown.
    std::reverse(rows.begin(), rows.end());
    for (std::size_t i = 0; i < rows.size() && i < kRecentShown; ++i) {
        // The six rows run from y = -44 to 186, and the shade alternates by position on screen.
        const float y = -44.0f + 46.0f * float(i);
        const std::string n = std::to_string(i);
        Image& shade = K::Card(body, "leaderboardRow" + n, {210.0f, y}, {420.0f, 40.0f},
                               i % 2 == 0 ? kRowShade : K::kCard, 10.0f);
        shade.raycastTarget = false;
        K::Label(shade.gameObject(), "leaderboardRowScore" + n, Grouped(rows[i].score), {-90.0f, 0.0f},
                 {210.0f, 36.0f}, 26.0f, K::kInk, TextAlign::Left, true);
        K::Label(shade.gameObject(), "leaderboardRowDate" + n, Minute(rows[i].time), {90.0f, 0.0f}, {220.0f, 36.0f},
                 22.0f, K::kMuted, TextAlign::Right);
    }
}

void LeaderboardScreen::ShowStanding(GameObject& body, const BoardStanding& standing) const {
    // The service may leave the id out of the player's own place: the rank tells then.
    const auto own = [&standing](const BoardStanding::Entry& e) {
        // Without a place of the player's own no row is highlighted.
        if (!standing.me) return false;
        return standing.me->player.empty() ? e.rank == standing.me->rank : e.player == standing.me->player;
    };
    K::Label(body, "leaderboardTopCaption", "TOP OF " + Grouped(standing.total), {-230.0f, -165.0f},
             {420.0f, 30.0f}, 24.0f, K::kMuted, TextAlign::Left, true);
    // The caption above stays in either case; an empty list gets this line in place of its rows.
    if (standing.top.empty())
        K::Label(body, "leaderboardTopEmpty", "Nobody on this board yet", {-230.0f, -120.0f}, {420.0f, 30.0f}, 24.0f,
                 K::kMuted, TextAlign::Left);
    for (std::size_t i = 0; i < standing.top.size() && i < kTopShown; ++i)
        EntryRow(body, "leaderboardTop" + std::to_string(i), standing.top[i],
                 {-230.0f, -120.0f + kRowStep * float(i)}, own(standing.top[i]), i);

    // A standing may come without the player's place. Then this line says so, the score under it
    // is left out, and the around list is still drawn from whatever entries it has.
    const std::string rank = standing.me ? "YOUR RANK #" + Grouped(standing.me->rank) : "NO SCORE OF YOURS YET";
    K::Label(body, "leaderboardMeRank", rank, {230.0f, -165.0f}, {420.0f, 30.0f}, 24.0f, K::kInk, TextAlign::Left,
             true);
    if (standing.me)
        K::Label(body, "leaderboardMeScore", Grouped(standing.me->score), {230.0f, -125.0f}, {420.0f, 40.0f}, 34.0f,
                 K::kInk, TextAlign::Left, true);
    K::Label(body, "leaderboardAroundCaption", "AROUND YOU", {230.0f, -80.0f}, {420.0f, 30.0f}, 22.0f, K::kMuted,
             TextAlign::Left, true);
    for (std::size_t i = 0; i < standing.around.size() && i < kAroundShown; ++i)
        EntryRow(body, "leaderboardAround" + std::to_string(i), standing.around[i],
                 {230.0f, -40.0f + kRowStep * float(i)}, own(standing.around[i]), i);
}

void LeaderboardScreen::ShowShared(const BoardStanding& standing, const std::string& sharedName) {
    // Filed under the board the answer names, not the open tab, so an answer arriving after a tab
    // change still reaches the right board. A later answer for the same board replaces the earlier
    // one.
    shared_[standing.board] = standing;
    // An empty name leaves one from an earlier call in place.
    if (!sharedName.empty()) sharedPlayer_ = sharedName;
    Refresh();
}

void LeaderboardScreen::Close() {
    // A second call does nothing, so the object is destroyed once. Both the close button and Open
    // can end up here.
    if (closed_) return;
    closed_ = true;
    gameObject().world().Destroy(gameObject());
}

} // namespace engine
