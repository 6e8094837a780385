#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

/// Stored texts by key: title data, user data or one character's data.
using BackendData = std::map<std::string, std::string>;

/// Amounts by two-letter currency code.
using CurrencyAmounts = std::map<std::string, int>;

/// Whether a failure with this HTTP status can be one of the service's rules: a client error, but not an expired
/// session, a timeout or a rate limit, which a later try may pass.
bool IsRefusalStatus(int httpCode);

/// Why a backend call failed.
struct BackendError {
    int httpCode = 0;  ///< 0 when no answer arrived at all.
    std::string error;
    std::string errorMessage;
    std::string operation;

    /// One line for the log. It holds nothing of the request but its name.
    std::string Report() const;
    /// Whether the service turned the call down by its rules, which asking again would not change.
    bool IsRefusal() const;
};

struct LoginResult {
    std::string playFabId;
    bool newlyCreated = false;
};

/// A time that the backend does not give is the zero date.
struct AccountInfo {
    DateTime firstLogin;
    DateTime lastLogin;
    std::string displayName;
};

/// One thing that can be bought or granted.
struct CatalogItem {
    struct Bundle {
        std::vector<std::string> bundledItems;  ///< An id is repeated once per unit.
        CurrencyAmounts bundledVirtualCurrencies;
    };

    struct Container {
        std::vector<std::string> itemContents;
    };

    std::string itemId;
    std::vector<std::string> tags;
    CurrencyAmounts virtualCurrencyPrices;
    std::optional<Bundle> bundle;
    std::optional<Container> container;
    std::string customData;  ///< JSON text, or empty.

    bool HasTag(const std::string& tag) const;
    /// 0 when the item is not sold for that currency.
    int Price(const std::string& currencyCode) const;
    /// 0 when the item is no bundle or holds none of that currency.
    int BundledAmount(const std::string& currencyCode) const;
};

/// A catalog item that a player or a character holds.
struct ItemInstance {
    std::string itemId;
    std::string itemInstanceId;
    std::optional<int> remainingUses;
    std::optional<DateTime> expiration;
};

struct Inventory {
    std::string characterId;  ///< Empty for the player's own inventory.
    CurrencyAmounts virtualCurrency;
    std::vector<ItemInstance> items;
};

struct CharacterInfo {
    std::string characterId;
    std::string characterName;
};

struct CharacterData {
    std::string characterId;
    BackendData data;
};

struct PurchaseRequest {
    std::string itemId;
    std::string catalogVersion;
    std::string virtualCurrency;
    int price = 0;
};

struct FunctionRequest {
    std::string name;
    std::string parameter;    ///< JSON text; empty for none.
    bool withEntity = false;  ///< Names the signed-in player and asks the backend to emit no event for the call.
};

/// What a cloud function answered.
struct FunctionResult {
    std::string json = "null";

    /// A string's content, any other value's JSON text, or nothing for an empty result.
    std::optional<std::string> Text() const;
    bool AsBool() const { return json == "true"; }
    /// A number or a numeric text; 0 for anything else.
    int AsInt() const;
};
