#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace engine {

FrameDamage::FrameDamage(int width, int height)
    : width_(width), height_(height), cols_((width + kTile - 1) / kTile), rows_((height + kTile - 1) / kTile) {}

bool FrameDamage::Find(std::span<const Signature> last, std::span<const Signature> next, int mostEdits,
                       std::vector<Box>& rects) {
    rects.clear();
    matchedLast_.assign(last.size(), 1);
    matchedNext_.assign(next.size(), 1);
    // The common ends match as they are; what lies between goes to the edit script.
    std::size_t head = 0;
    while (head < last.size() && head < next.size() && last[head].hash == next[head].hash) ++head;
    std::size_t tail = 0;
    while (tail < last.size() - head && tail < next.size() - head &&
           last[last.size() - 1 - tail].hash == next[next.size() - 1 - tail].hash)
        ++tail;
    const auto a = last.subspan(head, last.size() - head - tail);
    const auto b = next.subspan(head, next.size() - head - tail);
    if (a.size() == b.size()) {
        // As many commands as before: matched place by place, in one pass. Commands
        // that changed where they stand (what moves and animates) cost no more than
        // the search would find; one gone here and another come there leaves those
        // between unmatched, more damage but the same pixels.
        for (std::size_t i = 0; i < a.size(); ++i) {
            const unsigned char same = a[i].hash == b[i].hash ? 1 : 0;
            matchedLast_[head + i] = same;
            matchedNext_[head + i] = same;
        }
    } else if (!Match(a, b, head, mostEdits)) {
        return false;
    }
    tiles_.assign(std::size_t(cols_) * std::size_t(rows_), 0);
    for (std::size_t i = 0; i < last.size(); ++i)
        if (!matchedLast_[i]) MarkTiles(last[i].box);
    for (std::size_t i = 0; i < next.size(); ++i)
        if (!matchedNext_[i]) MarkTiles(next[i].box);
    // Rectangles ending on the row of tiles above, which a run of the same columns extends.
    open_.clear();
    for (int ty = 0; ty < rows_; ++ty) {
        ending_.clear();
        const int y0 = ty * kTile, y1 = std::min(height_, y0 + kTile);
        const unsigned char* row = tiles_.data() + std::size_t(ty) * std::size_t(cols_);
        for (int tx = 0; tx < cols_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            const int from = tx;
            while (tx < cols_ && row[tx]) ++tx;
            const int x0 = from * kTile, x1 = std::min(width_, tx * kTile);
            const auto above = std::find_if(open_.begin(), open_.end(),
                                            [&](std::size_t r) { return rects[r].x0 == x0 && rects[r].x1 == x1; });
            if (above != open_.end()) {
                rects[*above].y1 = y1;
                ending_.push_back(*above);
            } else {
                rects.push_back({x0, y0, x1, y1});
                ending_.push_back(rects.size() - 1);
            }
        }
        std::swap(open_, ending_);
    }
    return true;
}

void FrameDamage::Enclose(std::vector<Box>& rects, std::span<const Box> wholes) {
    for (bool grew = true; grew;) {
        grew = false;
        for (Box& r : rects)
            for (const Box& w : wholes) {
                if (w.Empty() || !r.Overlaps(w) || r.Contains(w)) continue;
                r = r.Union(w);
                grew = true;
            }
    }
}

void FrameDamage::MarkTiles(const Box& box) {
    const int x0 = std::max(0, box.x0), y0 = std::max(0, box.y0);
    const int x1 = std::min(width_, box.x1), y1 = std::min(height_, box.y1);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
        for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx)
            tiles_[std::size_t(ty) * std::size_t(cols_) + std::size_t(tx)] = 1;
}

FrameDamage::Reach FrameDamage::Step(const int* previous, int d, int k, int n, int m) {
    // previous[k] is the reach on diagonal k with d - 1 edits; a step right comes
    // from diagonal k - 1, a step down from k + 1. The one reaching further wins, if
    // it stays inside the grid.
    const auto inside = [&](int x) { return x >= 0 && x <= n && x - k >= 0 && x - k <= m; };
    const int right = k > -d ? previous[k - 1] + 1 : -1;
    const int down = k < d ? previous[k + 1] : -1;
    const bool rightOk = k > -d && previous[k - 1] >= 0 && inside(right);
    const bool downOk = k < d && down >= 0 && inside(down);
    if (rightOk && (!downOk || right > down)) return {right, k - 1};
    if (downOk) return {down, k + 1};
    return {-1, 0};
}

bool FrameDamage::Match(std::span<const Signature> a, std::span<const Signature> b, std::size_t head,
                       int mostEdits) {
    const int n = int(a.size()), m = int(b.size());
    // The middle starts unmatched; the snakes of the script found mark their matches.
    std::fill(matchedLast_.begin() + std::ptrdiff_t(head), matchedLast_.begin() + std::ptrdiff_t(head) + n, 0);
    std::fill(matchedNext_.begin() + std::ptrdiff_t(head), matchedNext_.begin() + std::ptrdiff_t(head) + m, 0);
    if (n == 0 && m == 0) return true;
    // Row d of reach_ holds diagonals -d..d at d * d.
    const auto rowOf = [this](int d) { return reach_.data() + std::size_t(d) * std::size_t(d) + d; };
    reach_.clear();
    int found = -1;
    for (int d = 0; d <= mostEdits && found < 0; ++d) {
        reach_.resize(std::size_t(d + 1) * std::size_t(d + 1), -1);
        int* current = rowOf(d);
        for (int k = -d; k <= d; k += 2) {
            int x = 0;
            if (d > 0) {
                x = Step(rowOf(d - 1), d, k, n, m).x;
                if (x < 0) continue;
            }
            int y = x - k;
            while (x < n && y < m && a[std::size_t(x)].hash == b[std::size_t(y)].hash) ++x, ++y;
            current[k] = x;
            if (x == n && y == m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return false;
    // Back from the end: the snake of matches that ends each step, then the edit
    // before it, the same choice as on the way there.
    int x = n, y = m;
    for (int d = found; d >= 0; --d) {
        const int k = x - y;
        int start = 0, before = 0;
        if (d > 0) {
            const Reach r = Step(rowOf(d - 1), d, k, n, m);
            start = r.x;
            before = r.fromK;
        }
        while (x > start && y > start - k) {
            --x;
            --y;
            matchedLast_[head + std::size_t(x)] = 1;
            matchedNext_[head + std::size_t(y)] = 1;
        }
        if (d > 0) {
            x = rowOf(d - 1)[before];
            y = x - before;
        }
    }
    return true;
}

} // namespace engine
