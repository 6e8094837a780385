#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/base/Json.h"

namespace backend {

using Amounts = std::map<std::string, int>;

/// An object of currency code to amount.
Amounts ReadAmounts(const Value& value);

/// Everything that can be bought or granted.
class Catalog {
public:
    static constexpr char VERSION[] = "Items 2";

    struct Item {
        std::string id;
        std::vector<std::string> tags;
        Amounts prices;
        std::string customData;
        bool isStackable = false;
        int usagePeriodDays = 0;
        bool isBundle = false;
        Amounts bundledCurrencies;
        std::vector<std::string> bundledItems;
        bool isContainer = false;
        std::vector<std::string> contents;
    };

    /// Appends a list of items.
    void Add(const Value& list);
    const Item* Find(const std::string& id) const;
    /// The item that a request names; refuses an unknown one.
    const Item& Require(const std::string& id) const;
    /// The list as clients receive it, as JSON text.
    std::string Published() const;

private:
    std::vector<Item> items;
    std::unordered_map<std::string, std::size_t> indexById;
};

}  // namespace backend
