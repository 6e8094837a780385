/*
 * Fills the list of a chest's contents from the table that Chests gives for that chest, one named
 * row for each kind of reward.
 */
#include "shop/ui/UIChestInfoReward.h"

#include "engine/base/Format.h"
#include "heroes/chests/Chests.h"

REGISTER_NODE(UIChestInfoReward);
REGISTER_NODE(UIChestContents);

// The maximum alone decides whether the row shows: 0 to 5 reads "x0-5", 3 to 3 reads "x3", and 0
// to 0 is hidden.
void UIChestInfoReward::SetValue(int min, int max) {
    SetActive(max > 0);
    value.SetText(min == max ? Format("x{}", min) : Format("x{}-{}", min, max));
}

void UIChestContents::Init(const ChestData& chest) {
    const Chests::OpenData table = Chests::Instance().GetData(chest);
    Find<UIChestInfoReward>("gold").SetValue(table.goldMin, table.goldMax);
    Find<UIChestInfoReward>("chips").SetValue(table.chipsMin, table.chipsMax);
    Find<UIChestInfoReward>("cards").SetValue(table.cardsCount);
    Find<UIChestInfoReward>("cardsB").SetValue(table.rareCardsCount);
    Find<UIChestInfoReward>("cardsA").SetValue(table.legendaryCardsCount);
}
