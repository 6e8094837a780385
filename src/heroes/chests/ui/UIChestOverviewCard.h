#pragma once

#include "core/definitions/Currency.h"
#include "heroes/ui/UICardFace.h"

struct GiftData;

/// One prize in the summary of an opened chest.
class UIChestOverviewCard : public Node {
public:
    void InitCard(const HeroData& data, int count);
    void InitGold(int count) { Init(Currency::Type::GOLD, count); }
    void InitChips(int count) { Init(Currency::Type::CHIPS, count); }
    void InitGift(const GiftData& data);

    void PopIn(float delay);

private:
    void Init(Currency::Type type, int count);
    void ShowAmount(int count) {
        amount.SetText(Format("x{}", count));
        giftName.SetText("");
    }

    UICardFace& face = Find<UICardFace>("face");
    Text& amount = Find<Text>("amount");
    // Each gift has a card of its own, which names it in place of a count where it is large enough to read.
    Text& giftName = Find<Text>("giftName");
};
