/*
 * Shows one skin with its state and opens the offer window, from which the skin can be bought or
 * worn. Init fixes the skin and the currency it is offered for, and must come before Refresh,
 * which works out ownership anew each time. A purchase or a change of skin runs onChange; on the
 * profile this travels through the skins page to the frame, whose redraw comes back to this slot's
 * Refresh.
 */
#include "heroes/skins/ui/UIProfileSkinSlot.h"

#include "core/UserData.h"
#include "core/definitions/ElementData.h"
#include "engine/scene/Theme.h"
#include "heroes/skins/SkinRules.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/Shop.h"

REGISTER_NODE(UIProfileSkinSlot);

namespace {

/// What a slot says in place of a price.
const char* StatusKey(const SkinData& skin, bool isOwned, bool isWorn) {
    // The first match wins: a worn skin is also owned, and an owned one no longer needs to say
    // where it comes from.
    if (isWorn) return "FrameSquad.Worn";
    if (isOwned) return "FrameSquad.SkinOwned";
    if (skin.IsParty()) return "FrameSquad.PartyOnly";
    return skin.IsHeropass() ? "FrameSquad.HeroPassOnly" : "FrameSquad.NotFound";
}

}  // namespace

void UIProfileSkinSlot::Awake() {
    BindButton(*this, [this] { ShowInfo(); });
}

void UIProfileSkinSlot::Init(const SkinData& skin, Currency::Type offeredFor) {
    skinData = &skin;
    currency = offeredFor;
    ground.SetColor(skin.hero->element->statColor);
    icon.SetSprite(skin.cardIcon);
    // The texts keep a function that refers to the skin, so the SkinData must outlive them.
    title.SetSource([&skin] { return skin.SkinName(); });
    collection.SetSource([&skin] { return skin.collection->Name(); });
    priceIcon.SetSprite(CurrencyIcon(currency));
    priceValue.SetText(skin.GetPrice(currency));
    Refresh();
}

void UIProfileSkinSlot::Refresh() {
    const Hero* hero = UserData::Instance().FindAvailableHero(skinData->hero->Id());
    // A base skin comes with the hero, so having the hero decides. Another skin may already be in
    // the record of a hero who is not available, and then it counts as owned while noHero is shown
    // too.
    const bool isOwned = skinData->IsBase() ? hero != nullptr : SkinRules::IsHeld(*skinData);
    const bool isWorn = hero && hero->Skin() == skinData;

    outline.SetColor(ThemeColor(isWorn ? "tierB" : isOwned ? "other" : "disabled"));
    noHero.SetActive(!hero);
    party.SetActive(SkinRules::IsOfSeason(*skinData->collection));
    price.SetActive(!isOwned && currency != Currency::Type::NONE);
    // The caption takes the place of the price, so exactly one of the two is active.
    notAvailableCaption.SetActive(!price.ActiveSelf());
    notAvailableCaption.SetKey(StatusKey(*skinData, isOwned, isWorn));
    // The skin of an event or a pass is named after its collection, which need not be said twice.
    collection.SetActive(collection.GetText() != skinData->SkinName());
}

void UIProfileSkinSlot::ShowInfo() {
    // The window may answer much later, so both callbacks go through Guard.
    UI::Instance().ShowOfferInfo(*skinData, currency, Guard([this] { BuySkin(); }), Guard([this] { ChangeSkin(); }));
}

void UIProfileSkinSlot::BuySkin() {
    // Only medals and chips are spent from here; with any other currency, real money included, the
    // call ends without a purchase.
    if (currency != Currency::Type::MEDALS && currency != Currency::Type::CHIPS) return;
    Shop::Instance().BuySkin(*skinData, currency, Guard([this] { Run(onChange); }));
}

void UIProfileSkinSlot::ChangeSkin() {
    SkinRules::ToggleWorn(*skinData);
    // Runs after the toggle, so that listeners redraw with the new skin.
    Run(onChange);
}
