/*
 * Runs a paid draw in stages, with payment marking it as pending throughout. Draw reserves the
 * price and asks the backend to consume it; only then is a skin picked, and either paid out in
 * chips or added to the player's items. Each stage ends the payment before it reports to onDrawn.
 */
#include "heroes/skins/SkinGenerator.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "engine/base/Random.h"
#include "heroes/skins/SkinRules.h"
#include "shell/UI.h"
#include "shop/Shop.h"

int SkinGenerator::Price() {
    // Nanofiber is no currency of the catalog, which lists the amount under the code of chips.
    return Shop::Instance().SkinGeneratorItem().Price(Currency::GetCode(Currency::Type::CHIPS));
}

std::vector<const SkinData*> SkinGenerator::Pool() {
    std::vector<const SkinData*> pool = SkinRules::LimitedSkins();
    for (const HeroData* hero : GameData::Instance().heroes) {
        // Takes the first match only, so a hero with several alternative skins adds one.
        const auto alt = std::ranges::find_if(hero->skins, &SkinData::IsAlt);
        if (alt != hero->skins.end()) pool.push_back(*alt);
    }
    return pool;
}

bool SkinGenerator::CanDraw() const {
    return !IsDrawing() && Price() > 0 && UserData::Instance().Nanofiber() >= Price() && !Pool().empty();
}

void SkinGenerator::Draw(OnDrawn onDrawn) {
    if (!CanDraw() || !payment.Begin(Currency::Type::NANOFIBER, Price())) return;
    // The pool is captured when the request leaves, so an event that changes meanwhile does not
    // alter this draw. A skin listed twice has twice the chance.
    const auto onAnswer = [this, pool = Pool(), onDrawn](bool isPaid) {
        if (!isPaid) {
            // The backend has consumed nothing yet, so the payment is cancelled. Once it has, a
            // failure in Grant must refund instead.
            payment.Cancel();
            return onDrawn(nullptr, false);
        }
        const SkinData& skin = *Random::Pick(pool);
        SkinRules::IsHeld(skin) ? PayOut(skin, onDrawn) : Grant(skin, onDrawn);
    };
    Net::Instance().RequestConsumeItem(ItemIds::NANOFIBER, Price(), Guard(onAnswer));
}

void SkinGenerator::PayOut(const SkinData& skin, const OnDrawn& onDrawn) {
    payment.Complete();
    UI::Instance().ShowRewardPopup(skin);
    // The skin is shown as the prize, though the player receives its value in chips and onDrawn
    // hears that it is not new.
    UserData::Instance().Grant(Currency::Type::CHIPS, SkinRules::DuplicateValue(skin));
    onDrawn(&skin, false);
}

void SkinGenerator::Grant(const SkinData& skin, const OnDrawn& onDrawn) {
    const auto onAnswer = [this, &skin, onDrawn](const std::optional<std::string>& instanceId) {
        if (!instanceId) {
            // The nanofiber was already consumed by the first request, and this gives it back.
            payment.Refund();
            return onDrawn(nullptr, false);
        }
        payment.Complete();
        Shop::Instance().OnBuySkin(skin, *instanceId, [&] { onDrawn(&skin, true); });
    };
    Net::Instance().RequestAddItem(skin.ItemId(), 1, Guard(onAnswer));
}
