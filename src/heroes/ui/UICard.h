#pragma once

#include "engine/ui/Button.h"
#include "heroes/ui/UICardFace.h"
#include "heroes/ui/UIPartyMark.h"
#include "shell/widgets/PriceButton.h"

class Hero;

/// One hero as a card, owned or not: rank, level, the cards towards the next level and what can be bought now.
/// Size it with `zoom`.
class UICard : public Node {
public:
    void Init(const HeroData& data);
    /// Shows the hero's present progress. Does nothing for a hero whom the player lacks.
    void Refresh();

    const HeroData* GetHeroData() const { return heroData; }
    /// Null unless the player owns the hero.
    Hero* GetHero() const { return hero; }

    /// Enlarges the card, until it is deselected or hidden.
    void SetSelected(bool isSelected) { SetScale(isSelected ? selectedScale : normalScale); }
    /// Lights the card up as something to pick.
    void SetHighlighted(bool isHighlighted) { active.SetActive(isHighlighted); }
    /// Offers all the levels that the player can pay for in one purchase.
    void SetMaxLevel(bool value);

    bool OnPointerClick(const PointerEvent& event) override;

    /// Off, a tap goes to whatever holds the card. Also a layout attribute, as are the scales.
    bool isClickable = true;
    float normalScale = 1;
    float selectedScale = 1.16f;
    Event<UICard&> onClick;
    /// The previewed levels have been bought.
    Event<UICard&> onMaxLevelClick;

protected:
    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnDisable() override { SetSelected(false); }

private:
    void RefreshUpgradeHint();
    void RefreshMaxLevel();

    UICardFace& face = Find<UICardFace>("face");
    Text& level = Find<Text>("level");
    Node& bar = Find("bar");
    Image& progress = Find<Image>("progress");
    Node& progressMax = Find("progressMax");
    Text& cardsCount = Find<Text>("cardsCount");
    Node& active = Find("active");
    Node& locked = Find("locked");
    Node& newHero = Find("newHero");
    Skeleton& upgradeAnim = Find<Skeleton>("upgradeAnim");
    Node& upgradeOutline = Find("upgradeOutline");
    UIPartyMark& party = Find<UIPartyMark>("party");
    Node& maxLevel = Find("maxLevel");
    Text& maxLevelValue = Find<Text>("maxLevelValue");
    PriceButton& btnMaxLevel = Find<PriceButton>("btnBuyLevels");

    const HeroData* heroData = nullptr;
    Hero* hero = nullptr;
    bool isMaxLevel = false;
};

/// The hero's cards over those that the next step needs, as in "12/20"; at the top rank, the count alone.
std::string CardsProgressText(const Hero& hero);
