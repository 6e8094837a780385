/*
 * Checks prices, bonuses and currency codes without starting a game. The stage and the tier are
 * built by hand, so the expected numbers follow from the few fields set there.
 */
#include <gtest/gtest.h>

#include "core/definitions/Currency.h"
#include "core/definitions/TierData.h"

namespace {

TEST(Stage, PricesRoundHalvesToEvenAndTheLastLevelHasItsOwn) {
    const HeroData::Stage stage{.goldPrice = 99, .goldRatio = 2.5f, .cardsRatio = 0.1f, .levelsCount = 10};
    // Below the last level the price is goldRatio times level + 1: level 0 gives 2.5 and rounds to
    // 2, level 2 gives 7.5 and rounds to 8. Level 9 is the last of ten and costs goldPrice.
    for (const auto& [level, gold] : {std::pair{0, 2}, {2, 8}, {8, 22}, {9, 99}}) {
        EXPECT_EQ(stage.GetGoldPrice(level), gold) << "level " << level;
    }
    // A ratio of 0.1 would round to nothing, yet one card is still asked.
    EXPECT_EQ(stage.GetCardsPrice(0), 1);
    EXPECT_EQ(stage.GetCardsPrice(9), 0);
    EXPECT_FALSE(stage.EndsAt(8));
    EXPECT_TRUE(stage.EndsAt(9));
}

TEST(Tier, BonusesAddUpThroughTheStages) {
    const TierData tier{.stages = {{.bonusRatio = 1, .evolveBonusRatio = 1, .levelsCount = 5},
                                   {.bonusRatio = 2, .evolveBonusRatio = 3, .levelsCount = 7, .levelsOffset = 5}},
                        .bonusParts = 20};
    // Each level adds its stage's bonusRatio, and a finished stage adds its evolveBonusRatio:
    // level 5 gives 5 * 1 + 1 + 2 = 8, level 7 gives 6 + 3 * 2 = 12.
    const struct {
        int level, stageIdx;
        float ratio, element, collection;
    } cases[] = {{0, 0, 1, 1, 1}, {3, 0, 4, 2, 11}, {5, 1, 8, 6, 41}, {7, 1, 12, 13, 93}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        EXPECT_EQ(tier.GetStageIdx(expected.level), expected.stageIdx);
        EXPECT_EQ(tier.GetBonusRatio(expected.level), expected.ratio);
        EXPECT_EQ(tier.GetElementBonus(expected.level), expected.element);
        EXPECT_EQ(tier.GetCollectionBonus(expected.level), expected.collection);
    }
    // The stages hold 5 + 7 levels, 0 to 11, so 12 lies past the end.
    EXPECT_EQ(tier.GetStage(12), nullptr);
    EXPECT_EQ(tier.GetBonusRatio(12), tier.GetTotalBonusRatio());
}

TEST(Currency, CodesAreExactAndOnlySomeTypesHaveOne) {
    for (const char* code : {"CH", "GL", "MJ", "MD", "RM"}) EXPECT_EQ(Currency::GetCode(Currency::GetType(code)), code);
    EXPECT_EQ(Currency::GetType("ch"), Currency::Type::NONE);
    EXPECT_EQ(Currency::GetCode(Currency::Type::TOKENS), "");
}

}  // namespace
