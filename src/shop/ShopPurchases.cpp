/*
 * Carries the shop's purchases from payment to delivery. A paid purchase begins a Payment, sends
 * its request to the backend, and settles the payment and hands over the goods in the callbacks;
 * free daily cards skip this and are granted on the spot. For paid goods a true result means only
 * that the purchase has started. Each kind has its own payment, so different kinds can run side by
 * side, while chest and gift screens wait their turn.
 */
#include "shop/ShopPurchases.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/SkinData.h"
#include "core/services/SfxPlayer.h"
#include "heroes/chests/Chest.h"
#include "shell/UI.h"
#include "shop/ChipsDiscount.h"
#include "shop/DataLeak.h"
#include "shop/Shop.h"
#include "shop/gifts/Giftbox.h"

namespace {

using Items = std::optional<std::vector<ItemInstance>>;
using Type = Currency::Type;

/// An answer can arrive while another prize is on show, and there is only one opening screen.
Wait UntilNoPrizeIsShown() {
    return Until([] { return !UI::Instance().IsShowingPrize(); });
}

}  // namespace

bool ShopPurchases::BuyChest(const ShopData::Chest& offer, Type currency, bool isDouble, Action onDone) {
    if (!offer.GetChestData()) return false;
    if (!chestPayment.Begin(currency, offer.item.Price(Currency::GetCode(currency)))) return false;
    // The lambda copies the offer, so the caller's object may be gone when the answer comes.
    chestPayment.Buy(offer.item.itemId,
                     [=, this](const std::string& instanceId) { DeliverChests(offer, instanceId, isDouble, onDone); });
    return true;
}

// The contents are granted as soon as the price is taken, and the screens only show them.
void ShopPurchases::DeliverChests(const ShopData::Chest& offer, const std::string& instanceId, bool isDouble,
                                  Action onDone) {
    const ChestData& chest = *offer.GetChestData();
    std::vector<ChestReward> rewards{Chest(chest).Open()};
    Unlock(instanceId);
    if (isDouble) {
        // The purchase yields one instance. The second reward is rolled without waiting, and the
        // backend is asked for another instance that Unlock then clears.
        rewards.push_back(Chest(chest).Open());
        const auto onAdded = [](const std::optional<std::string>& secondId) {
            if (secondId) Unlock(*secondId);
        };
        Net::Instance().RequestAddItem(offer.item.itemId, 1, onAdded);
    }
    UserData::Instance().ResetStreak();
    UserData::Instance().SaveCommon();
    StartRoutine(ShowChests(chest, std::move(rewards), std::move(onDone)));
}

// Unlocking only clears the container from the inventory: the contents are the game's to roll.
void ShopPurchases::Unlock(const std::string& instanceId) {
    Net::Instance().RequestOpenChest(instanceId, [](bool) {});
}

// The rewards and the action are taken by value because the coroutine outlives the call that
// starts it. The chest is a reference and has to last until the end.
Routine ShopPurchases::ShowChests(const ChestData& chest, std::vector<ChestReward> rewards, Action onDone) {
    onChestDelivered();
    for (const ChestReward& reward : rewards) {
        co_await UntilNoPrizeIsShown();
        UI::Instance().ShowChestOpen(chest, reward);
        // The exchange empties the action, so it runs with the first chest and not again with the
        // second.
        Run(std::exchange(onDone, {}));
    }
    // Settled only here, so BuyChest refuses another chest until the last one has been put on
    // screen.
    chestPayment.Complete();
}

bool ShopPurchases::BuyGold(const ShopData::Gold& pack, Action onDone) {
    if (!goldPayment.Begin(Type::CHIPS, pack.Price())) return false;
    SfxPlayer::Instance().PlayPurchase();
    // The gold is credited before the answer. A pack of 500 for 100 chips changes both balances at
    // once; if no items come back, Cancel returns the 100 and the negative AddBalance below
    // removes the 500.
    UserData::Instance().AddBalance(Type::GOLD, pack.Amount());

    const auto onAnswer = [this, amount = pack.Amount(), onDone](const Items& items) {
        if (items) {
            goldPayment.Complete();
        } else {
            goldPayment.Cancel();
            UserData::Instance().AddBalance(Type::GOLD, -amount);
        }
        Run(onDone);
    };
    Net::Instance().RequestBuyItem(pack.item.itemId, Type::CHIPS, pack.Price(), Guard(onAnswer));
    return true;
}

int ShopPurchases::GiftboxPrice() {
    // A catalog price of 100 comes to 31 while the discount runs.
    return ChipsDiscount::Instance().Apply(Shop::Instance().GiftboxItem().Price("CH"));
}

int ShopPurchases::PartyGiftboxPrice() {
    return Shop::Instance().GiftboxItem().Price("MD");
}

bool ShopPurchases::BuyGiftbox() {
    if (!giftboxPayment.Begin(Type::CHIPS, GiftboxPrice())) return false;
    SfxPlayer::Instance().PlayPurchase();
    // The price may be discounted, so the amount is charged instead of buying the item at its
    // catalog price as BuyPartyGiftbox does.
    giftboxPayment.Charge([this] {
        giftboxPayment.Complete();
        // The box is opened before the coroutine starts, so the gifts are settled even if their
        // screen has to wait.
        StartRoutine(ShowGifts(Giftbox::Open(), false));
    });
    return true;
}

bool ShopPurchases::BuyPartyGiftbox() {
    if (!partyGiftboxPayment.Begin(Type::MEDALS, PartyGiftboxPrice())) return false;
    partyGiftboxPayment.Buy(Shop::Instance().GiftboxItem().itemId, [this](const std::string&) {
        partyGiftboxPayment.Complete();
        StartRoutine(ShowGifts(Giftbox::OpenParty(), true));
    });
    return true;
}

Routine ShopPurchases::ShowGifts(Giftbox::Gifts gifts, bool isParty) {
    co_await UntilNoPrizeIsShown();
    UI::Instance().ShowChestOpen(gifts, isParty);
}

bool ShopPurchases::BuySaleSkin(const SkinData& skin) {
    if (!saleSkinPayment.Begin(Type::CHIPS, ChipsDiscount::Instance().Apply(skin.GetPrice(Type::CHIPS)))) return false;
    const auto onAdded = [this, &skin](const std::optional<std::string>& instanceId) {
        // The backend has already taken the chips at this point, so a failed grant needs Refund
        // and not Cancel.
        if (!instanceId) return saleSkinPayment.Refund();
        saleSkinPayment.Complete();
        Shop::Instance().OnBuySkin(skin, *instanceId);
    };
    // The catalog knows only the full price, so the amount is charged first and the skin granted afterwards.
    saleSkinPayment.Charge([=, this, &skin] { Net::Instance().RequestAddItem(skin.ItemId(), 1, Guard(onAdded)); });
    return true;
}

bool ShopPurchases::TakeDataLeak(const DataLeak& leak) {
    if (leak.IsCollected()) return false;
    if (!UserData::Instance().HasGold(leak.price)) {
        UI::Instance().ShowNeedGold();
        return false;
    }
    if (!leak.hero) {
        UserData::Instance().Grant(leak.currency, leak.itemCount);
    } else if (!BuyCards(leak)) {
        return false;
    }
    SfxPlayer::Instance().PlayPurchase();
    // For a pack this does not wait for the backend's answer: the slot closes as soon as the
    // purchase starts.
    Shop::Instance().CollectDataLeak(leak.slot);
    return true;
}

bool ShopPurchases::BuyCards(const DataLeak& leak) {
    // Slot 3 uses payment 0 and slot 5 payment 2, so packs in different slots do not block each
    // other.
    Payment& payment = cardsPayments.at(leak.slot - DataLeak::FREE_SLOTS);
    if (!payment.Begin(Type::GOLD, leak.price)) return false;
    payment.Buy(leak.itemId, [&payment, leak](const std::string&) {
        payment.Complete();
        // Looked up before AddHero, so that the check sees the heroes as they were without these
        // cards.
        if (!UserData::Instance().FindAvailableHero(leak.hero->Id())) UI::Instance().ShowNewHero(*leak.hero);
        UserData::Instance().AddHero(leak.hero, 0, leak.itemCount, true);
    });
    return true;
}
