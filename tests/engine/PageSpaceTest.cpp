/*
 * Checks how rectangles are placed on a square page, first with small layouts worked by hand, then
 * against a plain model. Take answers with a place's first corner, or nullopt when nothing fits,
 * and Give needs that corner and the size again, so the tests keep both. The random test runs the
 * same steps on a grid of flags and compares the answers.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/host/PageSpace.h"

namespace {

TEST(PageSpace, PlacesDoNotOverlapAndAGivenBackPlaceIsTakenAgain) {
    PageSpace space(4);
    EXPECT_EQ(space.Take({2, 2}), (Vec2i{0, 0}));
    EXPECT_EQ(space.Take({2, 3}), (Vec2i{2, 0}));
    // The 2 by 3 place fills columns 2 and 3 down to row 2, so this one goes below the first, and
    // just (2, 3) and (3, 3) stay free for single cells.
    EXPECT_EQ(space.Take({2, 2}), (Vec2i{0, 2}));
    EXPECT_EQ(space.Take({1, 1}), (Vec2i{2, 3}));
    EXPECT_EQ(space.Take({1, 1}), (Vec2i{3, 3}));
    EXPECT_EQ(space.Take({1, 1}), std::nullopt);
    EXPECT_FALSE(space.IsEmpty());

    space.Give({2, 0}, {2, 3});
    // Six cells are free, but no more than two side by side, so a strip three wide is refused, and
    // the refusal must leave the hole whole for the next Take.
    EXPECT_EQ(space.Take({3, 1}), std::nullopt);
    EXPECT_EQ(space.Take({2, 3}), (Vec2i{2, 0}));
}

TEST(PageSpace, IsEmptyOnlyOnceAllIsGivenBack) {
    PageSpace space(8);
    EXPECT_EQ(space.Take({9, 1}), std::nullopt);
    EXPECT_TRUE(space.IsEmpty());
    const auto first = space.Take({8, 4});
    const auto second = space.Take({3, 3});
    ASSERT_TRUE(first && second);
    space.Give(*first, {8, 4});
    EXPECT_FALSE(space.IsEmpty());
    space.Give(*second, {3, 3});
    EXPECT_TRUE(space.IsEmpty());
}

// Each place is the first free one that a reading of the cells row by row, top down, finds, as sprites of many sizes
// come and go in a random order.
TEST(PageSpace, TakesTheFirstFreePlaceInReadingOrder) {
    constexpr int ACROSS = 65;
    std::vector<bool> taken(ACROSS * ACROSS);
    const auto isFree = [&](Vec2i at, Vec2i size) {
        for (int y = at.y; y < at.y + size.y; ++y) {
            for (int x = at.x; x < at.x + size.x; ++x) {
                if (taken[y * ACROSS + x]) return false;
            }
        }
        return true;
    };
    const auto mark = [&](Vec2i at, Vec2i size, bool isTaken) {
        for (int y = at.y; y < at.y + size.y; ++y) {
            for (int x = at.x; x < at.x + size.x; ++x) taken[y * ACROSS + x] = isTaken;
        }
    };
    const auto firstFree = [&](Vec2i size) -> std::optional<Vec2i> {
        for (int y = 0; y + size.y <= ACROSS; ++y) {
            for (int x = 0; x + size.x <= ACROSS; ++x) {
                if (isFree({x, y}, size)) return Vec2i{x, y};
            }
        }
        return std::nullopt;
    };

    PageSpace space(ACROSS);
    std::mt19937 random(7);
    std::vector<std::pair<Vec2i, Vec2i>> held;
    int full = 0;
    for (int step = 0; step < 3000; ++step) {
        if (!held.empty() && random() % 3 == 0) {
            const size_t which = random() % held.size();
            const auto [at, size] = held[which];
            space.Give(at, size);
            mark(at, size, false);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(which));
            continue;
        }
        const Vec2i size{static_cast<int>(random() % 17) + 1, static_cast<int>(random() % 17) + 1};
        const std::optional<Vec2i> expected = firstFree(size);
        // Stops at the first difference: from then on the grid would no longer describe the page.
        // The seed is fixed, so the step number leads back to the same state.
        ASSERT_EQ(space.Take(size), expected) << "step " << step;
        if (!expected) {
            ++full;
            continue;
        }
        mark(*expected, size, true);
        held.push_back({*expected, size});
    }
    // The page was full at times, and so the search went through all of it.
    EXPECT_GT(full, 100);
}

}  // namespace
