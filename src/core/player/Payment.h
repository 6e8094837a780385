#pragma once

#include <functional>
#include <string>

#include "core/definitions/Currency.h"
#include "engine/base/Lifetime.h"

/// One kind of purchase: the price leaves the balance at once, and a second purchase is held off
/// until the backend has settled the first.
class Payment : public Lifetime {
public:
    /// Takes the price and returns true. Returns false while one is pending, or when the player is short, for which
    /// it opens the popup that offers more.
    [[nodiscard]] bool Begin(Currency::Type currency, int price);
    bool IsPending() const { return isPending; }

    // The two ways to ask the backend for the price. A refusal cancels the payment; after `onPaid` it is still
    // pending, until the caller completes or refunds it.
    /// Subtracts the amount.
    void Charge(Action onPaid);
    /// Buys a catalog item; `onPaid` gets its instance id.
    void Buy(const std::string& itemId, std::function<void(const std::string&)> onPaid);

    /// The backend took the price and the goods are delivered.
    void Complete() { isPending = false; }
    /// The backend took nothing: adds the price back, leaving alone whatever else has changed meanwhile.
    void Cancel();
    /// The backend took the price but could not deliver: pays it back on both sides.
    void Refund();

private:
    Currency::Type paidIn = Currency::Type::NONE;
    int amount = 0;
    bool isPending = false;
};
