#pragma once

#include "core/definitions/Currency.h"

/// The local side of one kind of purchase: the price leaves the balance at once, and a second purchase is held off
/// until the backend has settled the first.
class Payment {
public:
    /// Takes the price and returns true. Returns false while one is pending, or when the player is short, for which
    /// it opens the popup that offers more.
    [[nodiscard]] bool Begin(Currency::Type currency, int price);
    bool IsPending() const { return isPending; }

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
