#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

/// Which cells of a square page are taken, for placing rectangles of whole cells on it.
class PageSpace {
public:
    explicit PageSpace(int cellsAcross);

    /// The top left cell of a free place of `size` cells, now taken; none if no such place is free.
    std::optional<Vec2i> Take(Vec2i size);
    void Give(Vec2i at, Vec2i size);
    bool IsEmpty() const { return taken == 0; }

private:
    /// The rightmost column in which a cell of the place is taken; -1 if the place is free.
    int LastTakenColumn(Vec2i at, Vec2i size) const;
    void Mark(Vec2i at, Vec2i size, bool isNowTaken);

    int across;
    std::vector<bool> isTaken;
    int taken = 0;
};
