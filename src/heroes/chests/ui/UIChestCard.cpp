/*
 * Turns one prize into a short card reveal. Each entry point fills the card face for its kind of
 * prize, then hands a caption, a count and a light color to a shared step, which restarts the node
 * and its animation routine. The routine opens the card, lights it, holds it for a second and
 * closes it.
 */
#include "heroes/chests/ui/UIChestCard.h"

#include "core/GameData.h"
#include "engine/scene/Theme.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIChestCard);
REGISTER_NODE(UIChestCurrency);

namespace {

constexpr float FLIGHT_SECONDS = 0.15f;
constexpr float DISPLAY_SECONDS = 1;

}  // namespace

void ChestReveal::Reveal(std::string name, int count, Color lightColor) {
    caption.SetText(std::move(name));
    // A count of 3 reads "x3"; zero clears what an earlier prize left.
    amount.SetText(count > 0 ? Format("x{}", count) : "");
    rays.SetColor(lightColor);
    SetActive(false);
    SetActive(true);
    StartRoutine(Animate());
}

Routine ChestReveal::Animate() {
    animLight.SetActive(false);
    SampleClip("CloseCard");
    SampleClip("StopCard");
    PlayClip("OpenCard");
    co_await Seconds(FLIGHT_SECONDS);
    // The wait can end a little late, so the clip is set to exactly 0.15 s before the light and
    // the next clip start.
    SampleClip("OpenCard", FLIGHT_SECONDS);
    animLight.SetActive(true);
    PlayClip("StopCard");
    co_await Seconds(DISPLAY_SECONDS);
    PlayClip("CloseCard");
}

void UIChestCard::Init(const HeroData& data, int count) {
    face.ShowHero(data, *data.tier);
    // Some heroes' names are words, such as "Withheld", and so have a text of each language.
    Reveal(Tr(Format("HeroData.{}_RealName", data.Id())), count, TierColor(*data.tier));
}

void UIChestCard::Init(TierData::Rarity rarity, int count) {
    const TierData& tier = GameData::Instance().Tier(rarity);
    face.ShowPrize(tier.cardIcon);
    Reveal(tier.displayName, count, TierColor(tier));
}

void UIChestCard::InitGift(const GiftData& data) {
    face.ShowPrize(data.icon);
    Reveal(data.GetName(), 0, ThemeColor("opponent"));
}

void UIChestCurrency::Init(Currency::Type type, int count) {
    face.ShowPrize(CurrencyIcon(type));
    Reveal(Currency::GetName(type), count, ThemeColor("main"));
}
