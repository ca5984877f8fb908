#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// What differs between the frame drawn last and the next one. Each frame is its drawn
// commands in drawing order, each given as a signature: a hash of everything that
// decides its pixels, and the box of pixels it may touch. The two frames' commands are
// matched in order: place by place when there are as many as before, else as few left
// unmatched as can be (the way a text diff matches lines). The damage is the boxes of
// the unmatched ones, old and new. Outside it every
// pixel sees the same commands in the same order, so it keeps the value it has.
class FrameDamage {
public:
    // Pixels [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;

        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        long long Area() const { return Empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        bool Contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
        // The smallest box holding both (an empty one adds nothing).
        Box Union(const Box& o) const {
            if (o.Empty()) return *this;
            if (Empty()) return o;
            return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
        }
        bool operator==(const Box&) const = default;
    };
    struct Signature {
        std::uint64_t hash = 0;
        Box box;
    };
    // The damage is held as tiles of this many pixels a side, merged into rectangles.
    static constexpr int kTile = 16;

    FrameDamage(int width, int height);

    // The damage between last and next as rectangles: runs of damaged tiles along each
    // row of tiles, runs of the same columns one under another merged. False when the
    // frames differ in length and more than mostEdits commands would have to go or come.
    bool Find(std::span<const Signature> last, std::span<const Signature> next, int mostEdits,
              std::vector<Box>& rects);
    // Whether each command of last (and of next) was matched, after a Find that
    // returned true.
    const std::vector<unsigned char>& LastMatched() const { return matchedLast_; }
    const std::vector<unsigned char>& NextMatched() const { return matchedNext_; }
    // Grows every rectangle over each of wholes that it overlaps, until none of them
    // lies partly inside a rectangle: for what cannot be drawn in part.
    static void Enclose(std::vector<Box>& rects, std::span<const Box> wholes);

    // Hash steps for building signatures.
    static std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
        h = (h ^ value) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
    static constexpr std::uint64_t kSeed = 0xCBF29CE484222325ull;

private:
    // Myers' shortest edit script over the middle that the common ends leave (a and b,
    // from head on in last and next), marking what it matches.
    bool Match(std::span<const Signature> a, std::span<const Signature> b, std::size_t head, int mostEdits);
    // The furthest x reached on diagonal k with d edits, from the d - 1 row of reaches,
    // and the diagonal it came from (-1 x when none stays inside the grid).
    struct Reach {
        int x;
        int fromK;
    };
    static Reach Step(const int* previous, int d, int k, int n, int m);
    void MarkTiles(const Box& box);

    int width_;
    int height_;
    int cols_;
    int rows_;
    std::vector<unsigned char> tiles_;
    std::vector<unsigned char> matchedLast_;
    std::vector<unsigned char> matchedNext_;
    std::vector<int> reach_; // the reaches of every d so far, row d at d * d
    std::vector<std::size_t> open_;
    std::vector<std::size_t> ending_;
};

} // namespace engine
