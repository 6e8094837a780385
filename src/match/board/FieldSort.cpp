// Sorting the board into four one-colour regions that grow from its corners.

#include <algorithm>
#include <deque>

#include "core/GameData.h"
#include "engine/base/Random.h"
#include "match/board/Field.h"

namespace {

constexpr int MAX_RESTARTS = 100;

/// One growing region: its colour, and the cells it will fill next.
struct SortQueue {
    const ElementData* element = nullptr;
    std::deque<Tile*> dstTiles;
};

/// One try at the sort. It fails when a region is walled in while tiles of its colour are still loose.
class SortAttempt {
public:
    explicit SortAttempt(Field& field) : field(field) {}

    bool Run() {
        SinkPieces();
        std::vector<SortQueue> queues = MakeQueues();
        while (std::ranges::any_of(queues, [](const SortQueue& queue) { return !queue.dstTiles.empty(); })) {
            for (SortQueue& queue : queues) {
                if (!Grow(queue)) return false;
            }
        }
        return true;
    }

private:
    bool IsPlaced(const Tile* tile) const { return std::ranges::find(placed, tile) != placed.end(); }

    /// Pieces take no part: each sinks as far as it can and stays there.
    void SinkPieces() {
        for (Tile* piece : field.Select([](const Tile& tile) { return !tile.IsBasic(); })) {
            const int x = piece->Position().x;
            int y = piece->Position().y;
            while (piece->Element()->canDrop && y > 0 && field.GetTile(x, y - 1)->Element()->canDrop) --y;
            placed.push_back(field.GetTile(x, y));
            placed.back()->Swap(*piece);
        }
    }

    std::vector<SortQueue> MakeQueues() const {
        constexpr Vec2i last = Field::size - Vec2i{1, 1};
        std::vector<Vec2i> corners{{0, 0}, {last.x, 0}, {0, last.y}, last};
        std::vector<const ElementData*> elements = GameData::Instance().elements;
        std::vector<SortQueue> queues;
        while (!corners.empty()) {
            const ElementData* element = Random::Take(elements);
            Vec2i corner = Random::Take(corners);
            if (!field.GetTile(corner.x, corner.y)->IsBasic()) corner.y += corner.y == 0 ? 1 : -1;
            queues.push_back({element, {field.GetTile(corner.x, corner.y)}});
        }
        return queues;
    }

    /// Adds one tile to the region, if it still wants one. False when it has nowhere to put it.
    bool Grow(SortQueue& queue) {
        const auto src = std::ranges::find_if(
            field.Tiles(), [&](const Tile* tile) { return tile->Element() == queue.element && !IsPlaced(tile); });
        if (src == field.Tiles().end()) queue.dstTiles.clear();
        if (queue.dstTiles.empty()) return true;

        while (!queue.dstTiles.empty() && IsPlaced(queue.dstTiles.front())) queue.dstTiles.pop_front();
        if (queue.dstTiles.empty()) return false;
        Tile* dst = queue.dstTiles.front();
        queue.dstTiles.pop_front();
        dst->Swap(**src);
        placed.push_back(dst);

        for (Tile* next : field.GetNeighbourTiles(*dst)) {
            if (!IsPlaced(next) && std::ranges::count(queue.dstTiles, next) == 0) queue.dstTiles.push_back(next);
        }
        return true;
    }

    Field& field;
    TileList placed;
};

}  // namespace

void Field::SortTiles() {
    for (int restarts = 0; restarts <= MAX_RESTARTS; ++restarts) {
        if (SortAttempt(*this).Run()) return;
    }
}
