/*
 * Switches one card between a hero and another prize by toggling the parts that belong to each and
 * repainting the shared plate and ground. The lock is painted over a hero, so `SetLocked(true)`
 * has to follow `ShowHero`, which sets both colours anew.
 */
#include "heroes/ui/UICardFace.h"

#include "core/definitions/ElementData.h"
#include "core/definitions/TierData.h"
#include "engine/scene/Theme.h"

REGISTER_NODE(UICardFace);

Color TierColor(const TierData& tier) {
    // The rarity is the index, so the order matters: 0 takes "tierC" and 4 takes "tierSPlus".
    constexpr const char* NAMES[] = {"tierC", "tierB", "tierA", "tierS", "tierSPlus"};
    return ThemeColor(NAMES[static_cast<size_t>(tier.rarity)]);
}

void UICardFace::ShowHero(const HeroData& hero, const TierData& tier) {
    ShowParts(true);
    plate.SetColor(TierColor(tier));
    ground.SetColor(hero.element->statColor);
    icon.SetSprite(hero.cardIcon);
    element.SetSprite(hero.element->icon);
    rankIcon.SetSprite(tier.icon);
    heroName.SetText(hero.heroName);
}

void UICardFace::ShowPrize(const std::string& iconAddress) {
    ShowParts(false);
    plate.SetColor(ThemeColor("other"));
    ground.SetColor(ThemeColor("edge"));
    prize.SetSprite(iconAddress);
}

void UICardFace::SetLocked(bool isLocked) {
    icon.SetColor(ThemeColor(isLocked ? "silhouette" : "white"));
    // Unlocking whitens the icon only; plate and ground regain their colours through `ShowHero`.
    if (!isLocked) return;
    plate.SetColor(ThemeColor("disabled"));
    ground.SetColor(ThemeColor("edge"));
}

void UICardFace::ShowParts(bool isHero) {
    icon.SetActive(isHero);
    marks.SetActive(isHero);
    prize.SetActive(!isHero);
}
