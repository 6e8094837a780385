/*
 * Sells limited chests and skins for medals. Each chest polls its slot's stock to switch between
 * the buy button and the wait for a restock, and a purchase uses up that slot. The page rebuilds
 * its skins whenever one of their slots reports a change, and shows the event's time left above
 * them.
 */
#include "matchflow/events/ui/UIPartyDataPage.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"
#include "heroes/skins/SkinRules.h"
#include "heroes/skins/ui/UISquadSkinSlot.h"
#include "matchflow/events/Trials.h"
#include "progression/boards/PartyLeaderboard.h"
#include "shell/UI.h"
#include "shop/Shop.h"

REGISTER_NODE(UIPartyChest);
REGISTER_NODE(UIPartyDataPage);

const ShopData::Chest* UIPartyChest::Offer() const {
    return Shop::Instance().FindChest(itemId);
}

int UIPartyChest::Stock() const {
    // Stock is kept by slot, `idx`, whereas the offer is found by `itemId`; both must be set for
    // the chest to work.
    return Shop::Instance().LimitedChestsCount().at(idx);
}

void UIPartyChest::Refresh() {
    ShowChest(Currency::Type::MEDALS, Offer()->PriceMedals());
}

void UIPartyChest::Update() {
    UIShopChest::Update();
    const std::string restock = TimeString::GetTimeStringShort(PartyLeaderboard::PurgeTime() - UserData::Time());
    Find<Text>("infoCaption")
        .SetText(Stock() > 0 ? Tr("Party.LimitedChestAvailable", Stock())
                             : Tr("Party.LimitedChestUnavailable", restock));
    // Comes after the base update, so that the stock has the last word on the button.
    btnBuy.SetActive(Stock() > 0);
    Find("received").SetActive(Stock() <= 0);
}

void UIPartyChest::OnTap() {
    if (Stock() <= 0) return;
    // The callback copies the slot number instead of capturing this block, so it does not depend
    // on the block still existing.
    UI::Instance().ShowOfferInfo(*Offer(), Currency::Type::MEDALS, false,
                                 [slot = idx] { Shop::Instance().UseLimitedChest(slot); });
}

void UIPartyDataPage::Refresh() {
    UIShopScreen::Refresh();
    RefreshSkins();
}

void UIPartyDataPage::RefreshSkins() {
    const std::vector<const SkinData*> skins = SkinRules::LimitedSkins();
    // With no limited skins the whole section is hidden, not left as an empty frame.
    Find("skins").SetActive(!skins.empty());
    Find("skinsContainer").Populate<UISquadSkinSlot>(skins, [this](UISquadSkinSlot& slot, const SkinData* skin) {
        slot.Init(*skin, Currency::Type::MEDALS);
        slot.onChange = [this] { RefreshSkins(); };
    });
}

void UIPartyDataPage::Update() {
    UIShopScreen::Update();
    const std::string timeLeft = TimeString::GetTimeString(Trials::Instance().TimeLeft());
    Find<Text>("skinsTimer").SetText(Tr("FrameShop.NewData") + " " + timeLeft);
}
