#pragma once

#include <string>

#include "engine/base/Actor.h"
#include "engine/base/Event.h"
#include "shop/Payment.h"
#include "shop/ShopData.h"

struct DataLeak;
struct SkinData;

/// The shop's transactions. They live here and not in the screens, so that each runs to its end whatever the player
/// closes meanwhile: the goods arrive once, or the price comes back.
///
/// Each returns whether it has started. It does not while one of its kind is pending, or when the player is short.
class ShopPurchases : public Actor {
public:
    /// Pays in chips or medals and opens the chest, twice for a double. `onDone` runs when the first opening starts.
    bool BuyChest(const ShopData::Chest& offer, Currency::Type currency, bool isDouble, Action onDone);
    /// The gold is there at once. `onDone` runs with the answer, whatever it is.
    bool BuyGold(const ShopData::Gold& pack, Action onDone);
    bool BuyGiftbox();
    bool BuyPartyGiftbox();
    /// Buys today's skin at the discount rate. `onDone` runs when the hero has it.
    bool BuySaleSkin(Action onDone);
    bool TakeDataLeak(const DataLeak& leak);

    bool IsChestPending() const { return chestPayment.IsPending(); }
    bool IsGoldPending() const { return goldPayment.IsPending(); }

    /// A bought chest is about to open.
    Event<> onChestDelivered;

private:
    Routine DeliverChest(ShopData::Chest offer, std::string instanceId, bool isDouble, Action onDone);
    Routine Unlock(std::string instanceId);
    Routine ShowGifts(bool isParty);
    void DeliverSaleSkin(const SkinData& skin, Action onDone);
    void BuyCards(const DataLeak& leak);

    Payment chestPayment;
    Payment goldPayment;
    Payment giftboxPayment;
    Payment partyGiftboxPayment;
    Payment saleSkinPayment;
};
