#pragma once

#include <string>

#include "core/definitions/Currency.h"
#include "engine/scene/Node.h"

/// A row or a grid of prizes that is filled one by one. It repeats its first child, a `UIPopupReward`.
class UIPrizeList : public Node {
public:
    void Clear();
    /// Writes its count, 0 included.
    void AddPrize(const std::string& icon, int count);
    /// Leaves out an amount of 0.
    void AddCurrency(Currency::Type type, int count);
    bool IsEmpty() const { return shownCount == 0; }

private:
    int shownCount = 0;
};
