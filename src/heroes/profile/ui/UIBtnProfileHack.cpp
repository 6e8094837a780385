/*
 * Offers the exchange of a key for a card while the hero is below S_PLUS, and leaves the exchange
 * itself to whoever binds the button.
 */
#include "heroes/profile/ui/UIBtnProfileHack.h"

#include "core/UserData.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIBtnProfileHack);

Currency::Type UIBtnProfileHack::KeysOf(const HeroData& hero) {
    switch (hero.tier->rarity) {
        case TierData::Rarity::C: return Currency::Type::KEYS_C;
        case TierData::Rarity::B: return Currency::Type::KEYS_B;
        // Every rarity other than C and B shares the A keys.
        default: return Currency::Type::KEYS_A;
    }
}

void UIBtnProfileHack::Refresh(const Hero& hero) {
    const TierData& tier = *hero.Data().tier;
    // Visibility follows the hero's rank, whereas the kind of key follows the tier in the hero's
    // data.
    const bool needsCards = hero.Rank().rarity < TierData::Rarity::S_PLUS;
    SetActive(needsCards);
    button.SetInteractable(needsCards && UserData::Instance().CKeys()[tier.rarity] > 0);
    keys.SetGray(!button.IsInteractable());
    keyIcon.SetSprite(CurrencyIcon(KeysOf(hero.Data())));
    heroIcon.SetSprite(hero.Data().miniIcon);
}
