#include "engine/host/PageSpace.h"

PageSpace::PageSpace(int cellsAcross) : across(cellsAcross), isTaken(static_cast<size_t>(across) * across) {}

std::optional<Vec2i> PageSpace::Take(Vec2i size) {
    for (int y = 0; y + size.y <= across; ++y) {
        for (int x = 0; x + size.x <= across; ++x) {
            if (!IsFree({x, y}, size)) continue;
            Mark({x, y}, size, true);
            return Vec2i{x, y};
        }
    }
    return std::nullopt;
}

void PageSpace::Give(Vec2i at, Vec2i size) {
    Mark(at, size, false);
}

bool PageSpace::IsFree(Vec2i at, Vec2i size) const {
    for (int y = at.y; y < at.y + size.y; ++y) {
        for (int x = at.x; x < at.x + size.x; ++x) {
            if (isTaken[static_cast<size_t>(y) * across + x]) return false;
        }
    }
    return true;
}

void PageSpace::Mark(Vec2i at, Vec2i size, bool isNowTaken) {
    for (int y = at.y; y < at.y + size.y; ++y) {
        for (int x = at.x; x < at.x + size.x; ++x) isTaken[static_cast<size_t>(y) * across + x] = isNowTaken;
    }
    taken += (isNowTaken ? 1 : -1) * size.x * size.y;
}
