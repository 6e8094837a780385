/*
 * Takes a price locally first and then asks the backend for it. Begin stores currency and amount,
 * Charge or Buy sends them, and Cancel or Refund pays them back, so Begin must have returned true
 * before the others are called.
 */
#include "core/player/Payment.h"

#include <algorithm>

#include "core/Net.h"
#include "core/UserData.h"
#include "shell/UI.h"

bool Payment::Begin(Currency::Type currency, int price) {
    // This also keeps a second purchase from overwriting the currency and amount that a
    // cancellation would return.
    if (isPending) return false;
    if (UserData::Instance().Balance(currency) < price) {
        UI::Instance().ShowNeedCurrency(currency);
        return false;
    }
    paidIn = currency;
    amount = price;
    isPending = true;
    UserData::Instance().AddBalance(currency, -price);
    return true;
}

void Payment::Charge(Action onPaid) {
    const auto onAnswer = [this, onPaid](bool isPaid) { isPaid ? onPaid() : Cancel(); };
    Net::Instance().RequestSubtractCurrency(paidIn, amount, Guard(onAnswer));
}

void Payment::Buy(const std::string& itemId, std::function<void(const std::string&)> onPaid) {
    const auto onAnswer = [this, itemId, onPaid](const std::optional<std::vector<ItemInstance>>& items) {
        if (!items) return Cancel();
        const auto bought = std::ranges::find(*items, itemId, &ItemInstance::itemId);
        // An answer that lacks the wanted item counts as a refusal.
        bought != items->end() ? onPaid(bought->itemInstanceId) : Cancel();
    };
    Net::Instance().RequestBuyItem(itemId, paidIn, amount, Guard(onAnswer));
}

void Payment::Cancel() {
    isPending = false;
    UserData::Instance().AddBalance(paidIn, amount);
}

void Payment::Refund() {
    isPending = false;
    UserData::Instance().Grant(paidIn, amount);
}
