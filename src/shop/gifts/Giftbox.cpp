/*
 * Draws gifts at random and, for the two boxes, grants them through AddItems before returning them
 * for display. Open takes each gift out of its pool, so a box holds no gift twice, while OpenParty
 * draws from the full pool each time and may repeat one. GetRandomGift leaves the granting to its
 * caller.
 */
#include "shop/gifts/Giftbox.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Random.h"
#include "seasonpass/HeroPass.h"
#include "shop/gifts/GiftData.h"
#include "story/dialogs/Dialog.h"

namespace Giftbox {
namespace {

constexpr int BOX_DRAWS = 3;
constexpr int PARTY_BOX_DRAWS = 1;
constexpr float EVENT_GIFT_CHANCE = 0.1f;

int WithPremium(int draws) {
    return HeroPass::Instance().IsPremium() ? 2 * draws : draws;
}

Gifts OrdinaryGifts() {
    // A copy, so that erasing the party gifts leaves the shared list whole.
    Gifts gifts = GameData::Instance().gifts;
    std::erase_if(gifts, [](const GiftData* gift) { return gift->isParty; });
    return gifts;
}

/// One entry for each gift that a regular chat lacks, so that the most wanted gift is the most likely.
Gifts NeededGifts() {
    Gifts needed;
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) {
        for (const auto& dialog : hero->Dialogs()) {
            if (!dialog->Data() || dialog->Data()->isLimited) continue;
            // A gift that two dialogs lack enters twice: with the entries A, A, B, gift A comes up
            // two times in three.
            for (const auto& gift : dialog->NeededGifts()) needed.push_back(GameData::Instance().FindGift(gift.itemId));
        }
    }
    return needed;
}

}  // namespace

Gifts Open() {
    Gifts pool = OrdinaryGifts();
    Gifts box;
    // Three draws, or six with the premium pass. The pool may run out first: with four ordinary
    // gifts, a premium box ends at four.
    for (int left = WithPremium(BOX_DRAWS); left > 0 && !pool.empty(); --left) box.push_back(Random::Take(pool));
    AddItems(box);
    return box;
}

Gifts OpenParty() {
    const Gifts pool = OrdinaryGifts();
    const GiftData* eventGift = GiftData::OfRunningEvent();
    Gifts box;
    for (int left = WithPremium(PARTY_BOX_DRAWS); left > 0; --left) {
        // Each draw rolls its own chance, so a premium box can hold the event's gift twice.
        // Without such a gift the draw falls back on the ordinary pool.
        box.push_back(Random::Value() < EVENT_GIFT_CHANCE && eventGift ? eventGift : Random::Pick(pool));
    }
    AddItems(box);
    return box;
}

void AddItems(const Gifts& gifts) {
    for (const GiftData* gift : gifts) UserData::Instance().GrantGift(*gift, 1);
}

const GiftData* GetRandomGift() {
    Gifts candidates = NeededGifts();
    if (candidates.empty()) candidates = OrdinaryGifts();
    return Random::Pick(candidates);
}

}  // namespace Giftbox
