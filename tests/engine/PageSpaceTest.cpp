#include <gtest/gtest.h>

#include "engine/host/PageSpace.h"

namespace {

TEST(PageSpace, PlacesDoNotOverlapAndAGivenBackPlaceIsTakenAgain) {
    PageSpace space(4);
    EXPECT_EQ(space.Take({2, 2}), (Vec2i{0, 0}));
    EXPECT_EQ(space.Take({2, 3}), (Vec2i{2, 0}));
    EXPECT_EQ(space.Take({2, 2}), (Vec2i{0, 2}));
    EXPECT_EQ(space.Take({1, 1}), (Vec2i{2, 3}));
    EXPECT_EQ(space.Take({1, 1}), (Vec2i{3, 3}));
    EXPECT_EQ(space.Take({1, 1}), std::nullopt);
    EXPECT_FALSE(space.IsEmpty());

    space.Give({2, 0}, {2, 3});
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

}  // namespace
