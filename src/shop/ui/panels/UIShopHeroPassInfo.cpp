/*
 * Shows what the premium pass would bring and activates it for one ticket. Show fills the panel
 * once, Update keeps the remaining time current, and the button closes the popup before it
 * activates the pass.
 */
#include "shop/ui/panels/UIShopHeroPassInfo.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/ui/UIHeroPassPopupReward.h"
#include "shell/popups/UIInfoPopup.h"

REGISTER_NODE(UIShopHeroPassInfo);

void UIInfoPopup::InitHeroPass(HeroPassOffer offer) {
    Select<UIShopHeroPassInfo>("heroPass").Show(offer);
}

void UIShopHeroPassInfo::Show(Type type) {
    Find<Text>("pitch").SetKey(type == Type::BUY_PREMIUM_SHORT ? "Heropass.ShopTitleShort" : "Heropass.ShopTitle");

    std::vector<HeroPass::Reward> rewards = HeroPass::Instance().GetPotentialPremiumRewards();
    // Asked before the skins are taken out, so with skins alone the block still shows, over an
    // empty list.
    Find("rewardsBlock").SetActive(!rewards.empty());
    std::erase_if(rewards, [](const HeroPass::Reward& reward) { return reward.IsSkin(); });
    Find("rewardsList").Populate<UIHeroPassPopupReward>(rewards, [](auto& row, const auto& reward) {
        row.Init(reward);
    });

    const bool hasTicket = UserData::Instance().HeroPassTickets() > 0;
    // Set directly and not through SetPrice, which would leave the button enabled for a ticket
    // price even when the player has no ticket.
    btnBuy.SetPrice(Currency::Type::TICKETS_HEROPASS, 1);
    btnBuy.SetInteractable(hasTicket);
    buyNote.SetActive(!hasTicket);
}

void UIShopHeroPassInfo::Update() {
    const TimeSpan timeLeft = HeroPass::Instance().MonthTime() - UserData::Time();
    Find<Text>("timer").SetText(Tr("Heropass.SeasonEnds") + " " + TimeString::GetTimeString(timeLeft));
}

void UIShopHeroPassInfo::OnBtnBuyClick() {
    if (Close(false)) HeroPass::Instance().Activate();
}
