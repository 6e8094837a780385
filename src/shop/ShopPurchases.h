#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/definitions/ShopData.h"
#include "core/player/Payment.h"
#include "engine/base/Actor.h"
#include "engine/base/Event.h"
#include "shop/DataLeak.h"
#include "shop/gifts/Giftbox.h"

struct ChestData;
struct ChestReward;
struct SkinData;

/// The shop's transactions. They live here and not in the screens, so that each runs to its end whatever the player
/// closes meanwhile: the goods arrive once, or the price comes back.
///
/// Each returns whether it has started. It does not while one of its kind is pending, or when the player is short.
class ShopPurchases : public Actor {
public:
    /// In chips, with the discount.
    static int GiftboxPrice();
    /// In medals.
    static int PartyGiftboxPrice();

    /// Pays in chips or medals and opens the chest, twice for a double. `onDone` runs when the first opening starts.
    bool BuyChest(const ShopData::Chest& offer, Currency::Type currency, bool isDouble, Action onDone);
    /// The gold is there at once. `onDone` runs with the answer, whatever it is.
    bool BuyGold(const ShopData::Gold& pack, Action onDone);
    bool BuyGiftbox();
    bool BuyPartyGiftbox();
    /// Buys the skin on sale at the discount rate.
    bool BuySaleSkin(const SkinData& skin);
    bool TakeDataLeak(const DataLeak& leak);

    bool IsChestPending() const { return chestPayment.IsPending(); }
    bool IsGoldPending() const { return goldPayment.IsPending(); }

    /// A bought chest is about to open.
    Event<> onChestDelivered;

private:
    void DeliverChests(const ShopData::Chest& offer, const std::string& instanceId, bool isDouble, Action onDone);
    static void Unlock(const std::string& instanceId);
    Routine ShowChests(const ChestData& chest, std::vector<ChestReward> rewards, Action onDone);
    Routine ShowGifts(Giftbox::Gifts gifts, bool isParty);
    bool BuyCards(const DataLeak& leak);

    Payment chestPayment;
    Payment goldPayment;
    Payment giftboxPayment;
    Payment partyGiftboxPayment;
    Payment saleSkinPayment;
    std::array<Payment, DataLeak::HERO_SLOTS> cardsPayments;
};
