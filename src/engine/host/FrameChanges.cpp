/*
 * Finds the parts of the window that must be drawn again, by comparing each frame's draw list with
 * the one given to the previous call. Read reduces a list to a fingerprint and bounds for each
 * triangle, and Next compares these batch by batch, marks the grid squares under whatever differs,
 * and turns the squares into a limited number of rectangles. The last frame's summary is the only
 * state kept, and each call to Next replaces it, so the answer is relative to the call before.
 */
#include "engine/host/FrameChanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

/// The changes are gathered on a grid of squares this many pixels across, which bounds the work of joining them.
constexpr int CELL = 32;

// The multiplier is odd, so for a given print two different words never give the same result;
// collisions can only arise over a chain of words. The shift brings high bits down, which a
// multiplication alone never does.
std::uint64_t Mix(std::uint64_t print, std::uint64_t word) {
    print = (print ^ word) * 0x9e3779b97f4a7c15ULL;
    return print ^ (print >> 29);
}

// Hashes the vertex's raw bytes, so any difference in bits counts as a change, even 0.0 against
// -0.0; that costs a redraw at worst.
std::uint64_t MixVertex(std::uint64_t print, const DrawList::Vertex& vertex) {
    std::array<std::uint64_t, sizeof(DrawList::Vertex) / 8> words{};
    static_assert(sizeof(DrawList::Vertex) % 8 == 0);
    std::memcpy(words.data(), &vertex, sizeof vertex);
    for (const std::uint64_t word : words) print = Mix(print, word);
    return print;
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y;
}

bool operator==(const Rect& a, const Rect& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.size.x == b.size.x && a.size.y == b.size.y;
}

size_t CellAt(int x, int y, int columns) {
    return static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(x);
}

/// The grid's marked squares as rectangles: runs along each row, joined with the same run of the row above.
std::vector<Rect> RectanglesOf(const std::vector<bool>& marked, Vec2i cells, Vec2 windowSize) {
    std::vector<Rect> rectangles;
    // The rectangle that each run of the row above goes on, by its first and last column.
    std::vector<std::pair<std::pair<int, int>, size_t>> above;
    for (int y = 0; y < cells.y; ++y) {
        std::vector<std::pair<std::pair<int, int>, size_t>> row;
        for (int x = 0; x < cells.x;) {
            if (!marked[CellAt(x, y, cells.x)]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < cells.x && marked[CellAt(x, y, cells.x)]) ++x;
            const std::pair run{first, x};
            const auto same = std::ranges::find(above, run, &std::pair<std::pair<int, int>, size_t>::first);
            // Only a run with exactly the same columns extends a rectangle. Columns 2 to 4 marked
            // in rows 0 and 1 give one of 96 by 64 pixels at (64, 0); a wider run in row 2 would
            // start another.
            if (same != above.end()) {
                rectangles[same->second].size.y += CELL;
                row.push_back(*same);
                continue;
            }
            rectangles.push_back({{static_cast<float>(first * CELL), static_cast<float>(y * CELL)},
                                  {static_cast<float>((x - first) * CELL), CELL}});
            row.emplace_back(run, rectangles.size() - 1);
        }
        above = std::move(row);
    }
    // The last column and row of squares may reach past the window: a width of 100 takes 4
    // columns, or 128 pixels, and is cut back here.
    const Rect window{{0, 0}, windowSize};
    for (Rect& rectangle : rectangles) rectangle = rectangle.Intersect(window);
    return rectangles;
}

/// Joins the two whose union adds the least, until at most `most` are left.
void Join(std::vector<Rect>& areas, size_t most) {
    // `most` must be at least 1, since a single area has no partner to join.
    while (areas.size() > most) {
        std::pair<size_t, size_t> best{0, 1};
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                // Two touching squares add 0; with one square free between them the union is 96 by
                // 32, which adds 3072 - 2048 = 1024. Overlapping areas can give a negative value.
                const float added = AreaOf(areas[i].Union(areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if (added < least) best = {i, j}, least = added;
            }
        }
        areas[best.first] = areas[best.first].Union(areas[best.second]);
        // The second index is always the larger, so erasing it leaves the joined area in its
        // place.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
}

}  // namespace

std::uint64_t FrameChanges::Fingerprint(std::span<const std::uint64_t> words) {
    std::uint64_t print = 0;
    for (const std::uint64_t word : words) print = Mix(print, word);
    return print;
}

FrameChanges::Frame FrameChanges::Read(const DrawList& list, std::span<const std::uint64_t> materials,
                                       Vec2 windowSize) {
    Frame frame{.materials = {materials.begin(), materials.end()}, .canvas = list.canvas, .windowSize = windowSize};
    frame.firstTriangle.reserve(list.batches.size() + 1);
    frame.triangles.reserve(list.indices.size() / 3);
    frame.bounds.reserve(list.indices.size() / 3);
    size_t start = 0;
    for (const DrawList::Batch& batch : list.batches) {
        frame.firstTriangle.push_back(frame.triangles.size());
        // Batches take their indices one after another from the shared list, and one or two left
        // over at a batch's end form no triangle.
        for (size_t at = start; at + 3 <= start + static_cast<size_t>(batch.indexCount); at += 3) {
            std::uint64_t print = 0;
            // Starts at the first corner, so that the bounds do not stretch to the origin.
            Rect bounds{list.vertices[static_cast<size_t>(list.indices[at])].position, {}};
            for (size_t corner = at; corner < at + 3; ++corner) {
                const DrawList::Vertex& vertex = list.vertices[static_cast<size_t>(list.indices[corner])];
                print = MixVertex(print, vertex);
                bounds = bounds.Union({vertex.position, {}});
            }
            frame.triangles.push_back(print);
            frame.bounds.push_back(bounds);
        }
        start += static_cast<size_t>(batch.indexCount);
    }
    // A closing entry, so that batch b always spans firstTriangle[b] to firstTriangle[b + 1], the
    // last one included.
    frame.firstTriangle.push_back(frame.triangles.size());
    return frame;
}

std::vector<Rect> FrameChanges::Next(const DrawList& list, std::span<const std::uint64_t> materials, Vec2 windowSize,
                                     size_t most) {
    Frame frame = Read(list, materials, windowSize);
    const Rect whole{{0, 0}, windowSize};
    // Must be decided before the exchange below overwrites `last`. Without an earlier frame, or
    // with another window size or canvas, nothing can be compared.
    const bool isWhole = !last || !(last->windowSize.x == windowSize.x && last->windowSize.y == windowSize.y) ||
                         !(last->canvas == list.canvas);
    std::optional<Frame> previous = std::exchange(last, std::move(frame));
    if (isWhole) return {whole};

    const Frame& now = *last;
    const Vec2i cells{(static_cast<int>(std::ceil(windowSize.x)) + CELL - 1) / CELL,
                      (static_cast<int>(std::ceil(windowSize.y)) + CELL - 1) / CELL};
    std::vector<bool> marked(CellAt(0, cells.y, cells.x));
    // A pixel's neighbours are read when it is filtered, so a pixel more on each side is drawn again.
    const auto mark = [&](const Rect& bounds) {
        // A left edge at 64.5 becomes 64, then 63 with the spare pixel, and so marks column 1 as
        // well as column 2. The clamps keep the indices inside the grid.
        const int fromX = std::max(static_cast<int>(std::floor(bounds.min.x)) - 1, 0) / CELL;
        const int fromY = std::max(static_cast<int>(std::floor(bounds.min.y)) - 1, 0) / CELL;
        const int toX = std::min(static_cast<int>(std::ceil(bounds.Max().x)) + 1, cells.x * CELL - 1) / CELL;
        const int toY = std::min(static_cast<int>(std::ceil(bounds.Max().y)) + 1, cells.y * CELL - 1) / CELL;
        for (int y = fromY; y <= toY; ++y)
            for (int x = fromX; x <= toX; ++x) marked[CellAt(x, y, cells.x)] = true;
    };
    const auto triangles = [](const Frame& frame, size_t batch) {
        // A batch that one frame lacks is an empty range there, so all of the other frame's
        // triangles in it count as changed.
        if (batch + 1 >= frame.firstTriangle.size()) return std::pair<size_t, size_t>{0, 0};
        return std::pair{frame.firstTriangle[batch], frame.firstTriangle[batch + 1]};
    };
    // Relies on `materials` holding one entry for each batch, as the batches are counted by it.
    const size_t batches = std::max(now.materials.size(), previous->materials.size());
    for (size_t batch = 0; batch < batches; ++batch) {
        const auto [nowFirst, nowEnd] = triangles(now, batch);
        const auto [wasFirst, wasEnd] = triangles(*previous, batch);
        const bool isAlike = batch < now.materials.size() && batch < previous->materials.size() &&
                             now.materials[batch] == previous->materials[batch];
        // Triangles are paired by their place in the batch, so one inserted at the front shifts
        // the rest and marks them all, which draws more than needed but misses nothing.
        for (size_t t = 0; t < std::max(nowEnd - nowFirst, wasEnd - wasFirst); ++t) {
            const bool isNow = nowFirst + t < nowEnd;
            const bool was = wasFirst + t < wasEnd;
            if (isAlike && isNow && was && now.triangles[nowFirst + t] == previous->triangles[wasFirst + t]) continue;
            // Both places are marked: where the triangle is now, and where it was, which must be
            // drawn without it.
            if (isNow) mark(now.bounds[nowFirst + t]);
            if (was) mark(previous->bounds[wasFirst + t]);
        }
    }
    // With nothing marked this stays empty, and the caller gets no areas.
    std::vector<Rect> areas = RectanglesOf(marked, cells, windowSize);
    Join(areas, most);
    return areas;
}
