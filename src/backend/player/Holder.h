#pragma once

#include "backend/Call.h"
#include "backend/content/Catalog.h"

namespace backend {

/// The belongings of the calling player, or of one of that player's characters: records, balances and items.
/// Amounts are never negative; one that would take a count past the range of an int is refused.
class Holder {
public:
    explicit Holder(Call& call, Id character = 0)
        : call(call), db(call.db), player(call.player), character(character) {}

    /// The character that a request names; refuses another player's.
    static Holder OfCharacter(Call& call, const Value& characterId);
    std::string CharacterId() const { return PublicId(character); }

    /// As {key: {"Value": text}}.
    Json Records() const;
    void Store(const std::string& key, const std::string& text);
    void StoreIfAbsent(const std::string& key, const std::string& text);
    /// Stores an object of key to text.
    void StoreAll(const Value& data);

    int Balance(const std::string& code) const;
    void Credit(const std::string& code, int amount);
    bool TryDebit(const std::string& code, int amount);
    /// Refuses when the balance is short.
    void Debit(const std::string& code, int amount);

    /// Returns the instances that now hold the units, the item's own first, as clients see them.
    Json Grant(const Catalog::Item& item, int count);
    bool TryConsume(const std::string& itemId, int count);
    /// The catalog id of an instance held here; refuses any other instance.
    std::string ItemIdOf(Id instance) const;
    void Discard(Id instance);
    /// Takes over an instance from another holder of the same player.
    void Take(Id instance);
    void SetItemData(const std::string& itemId, const std::string& data);

    /// As {"Inventory": instances, "VirtualCurrency": balances}.
    Json Inventory() const;

private:
    Json GrantBundle(const Catalog::Item& bundle);
    Id AddToStack(const Catalog::Item& item, int count);
    Id Extend(const Catalog::Item& item, int count);
    Id NewInstance(const std::string& itemId, int uses);
    std::optional<Id> FindInstance(const std::string& itemId) const;
    Json Describe(Id instance) const;
    void SetBalance(const std::string& code, int amount);

    Call& call;
    Database& db;
    Id player;
    Id character;
};

}  // namespace backend
