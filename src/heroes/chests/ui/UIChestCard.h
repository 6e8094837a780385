#pragma once

#include "core/definitions/Currency.h"
#include "core/definitions/TierData.h"
#include "heroes/ui/UICardFace.h"

struct GiftData;

/// A prize that flies out of the chest, turns over, and leaves again. Each `Init` shows it and starts it over.
class ChestReveal : public Node {
protected:
    /// An amount of 0 is not written.
    void Reveal(std::string name, int count, Color lightColor);

    UICardFace& face = Find<UICardFace>("face");

private:
    Routine Animate();

    Text& caption = Find<Text>("caption");
    Text& amount = Find<Text>("amount");
    Node& animLight = Find("animLight");
    Node& rays = Find("rays");
};

/// The reveal of a hero's cards, of collection keys or of a gift.
class UIChestCard : public ChestReveal {
public:
    void Init(const HeroData& data, int count);
    void Init(TierData::Rarity rarity, int count);
    void InitGift(const GiftData& data);
};

/// The reveal of a sum.
class UIChestCurrency : public ChestReveal {
public:
    void InitGold(int count) { Init(Currency::Type::GOLD, count); }
    void InitChips(int count) { Init(Currency::Type::CHIPS, count); }

private:
    void Init(Currency::Type type, int count);
};
