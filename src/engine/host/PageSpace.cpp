/*
 * Places rectangles by first fit, row by row from the top and left to right, over one flag per
 * cell and a running count.
 */
#include "engine/host/PageSpace.h"

PageSpace::PageSpace(int cellsAcross) : across(cellsAcross), isTaken(static_cast<size_t>(across) * across) {}

std::optional<Vec2i> PageSpace::Take(Vec2i size) {
    for (int y = 0; y + size.y <= across; ++y) {
        for (int x = 0; x + size.x <= across;) {
            // Each place that begins from here up to a taken cell of this one holds that cell too.
            const int taken = LastTakenColumn({x, y}, size);
            if (taken >= 0) {
                // With column 1 taken, a place 3 wide tried at 0 is tried next at 2.
                x = taken + 1;
                continue;
            }
            Mark({x, y}, size, true);
            return Vec2i{x, y};
        }
    }
    // Also reached at once when `size` exceeds the page.
    return std::nullopt;
}

void PageSpace::Give(Vec2i at, Vec2i size) {
    Mark(at, size, false);
}

int PageSpace::LastTakenColumn(Vec2i at, Vec2i size) const {
    int last = -1;
    for (int y = at.y; y < at.y + size.y; ++y) {
        const size_t row = static_cast<size_t>(y) * across;
        // Columns up to `last` cannot raise the result, so lower rows skip them.
        for (int x = at.x + size.x - 1; x > last && x >= at.x; --x) {
            if (isTaken[row + x]) last = x;
        }
    }
    return last;
}

void PageSpace::Mark(Vec2i at, Vec2i size, bool isNowTaken) {
    for (int y = at.y; y < at.y + size.y; ++y) {
        for (int x = at.x; x < at.x + size.x; ++x) isTaken[static_cast<size_t>(y) * across + x] = isNowTaken;
    }
    // Counts the whole area whatever the cells held before, so `Give` needs exactly a place that
    // `Take` returned, once.
    taken += (isNowTaken ? 1 : -1) * size.x * size.y;
}
