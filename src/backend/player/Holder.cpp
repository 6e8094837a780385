/*
 * Reads and changes what one holder owns, which is either the player or one of their characters:
 * text records, currency balances and item instances. Rows carry both a player and a character,
 * and most queries filter by the two, so the same methods serve both kinds of holder. Grant is the
 * way in for items and picks between extending a timed item, adding to a stack and making new
 * instances. TryConsume and Discard take items out. Shortages and excess surface as a Refusal,
 * except in the Try methods, which answer false and change nothing.
 */
#include "backend/player/Holder.h"

#include <algorithm>
#include <limits>

#include "backend/base/Refusal.h"
#include "backend/content/Content.h"

namespace backend {
namespace {

constexpr std::size_t MAX_RECORD_BYTES = 300'000;
constexpr int MAX_RECORDS = 100;
constexpr int MAX_INSTANCES_AT_ONCE = 100;
constexpr int MAX_EXPIRY_DAYS = 36'500;

// `held` is 64 bits wide, so the sum itself cannot overflow: 2,147,483,647 + 1 is computed
// correctly and then refused. Only the upper end is checked, so callers pass amounts that are not
// negative.
int CheckedSum(std::int64_t held, int added, const std::string& what) {
    if (held + added > std::numeric_limits<int>::max()) {
        throw Refusal("InvalidParams", "That would be more " + what + " than an account can hold");
    }
    return static_cast<int>(held + added);
}

/// From a row of (id, item_id, uses, expires).
Json DescribeRow(const Rows& row) {
    Json instance = {
        {"ItemId", row.Text(1)}, {"ItemInstanceId", PublicId(row.Int64(0))}, {"RemainingUses", row.Int(2)}};
    // An item without an expiry has no such field at all, rather than a null one.
    if (!row.IsNull(3)) {
        instance["Expiration"] = DateTime(row.Int64(3)).ToString();
    }
    return instance;
}

}  // namespace

Holder Holder::OfCharacter(Call& call, const Value& characterId) {
    const Id id = ParsePublicId(characterId.Text());
    // Asking for the player as well makes another player's character look the same as one that
    // does not exist.
    if (!call.db.Number("SELECT 1 FROM characters WHERE id = ? AND player = ?", id, call.player)) {
        throw Refusal("CharacterNotFound", "The player has no character " + characterId.Text());
    }
    return Holder(call, id);
}

Json Holder::Records() const {
    Json records = Json::object();
    Rows rows = db.Query("SELECT key, value FROM records WHERE player = ? AND character = ?", player, character);
    while (rows.Next()) {
        // The stored text is passed on as a string and not parsed, so the client gets back what it
        // sent.
        records[rows.Text(0)]["Value"] = rows.Text(1);
    }
    return records;
}

void Holder::Store(const std::string& key, const std::string& text) {
    db.Run("INSERT INTO records VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value", player,
           character, key, text);
}

void Holder::StoreIfAbsent(const std::string& key, const std::string& text) {
    db.Run("INSERT OR IGNORE INTO records VALUES (?, ?, ?, ?)", player, character, key, text);
}

void Holder::StoreAll(const Value& data) {
    if (data.IsNull()) {
        data.Refuse("is required");
    }
    for (const auto& [key, text] : data.Members()) {
        Store(key, text.Text(MAX_RECORD_BYTES));
    }
    // Counted after the writes, because overwritten keys do not add to the total: with 99 stored,
    // two old keys and one new make 100, which still passes. The limit holds only if a Refusal
    // undoes the call's writes.
    if (db.Number("SELECT count(*) FROM records WHERE player = ? AND character = ?", player, character) > MAX_RECORDS) {
        data.Refuse("would leave too many keys stored");
    }
}

int Holder::Balance(const std::string& code) const {
    const auto amount = db.Number("SELECT amount FROM balances WHERE player = ? AND character = ? AND code = ?", player,
                                  character, code);
    // A missing row counts as 0, so a currency needs no setup before its first credit.
    return static_cast<int>(amount.value_or(0));
}

void Holder::SetBalance(const std::string& code, int amount) {
    db.Run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?, ?)", player, character, code, amount);
}

void Holder::Credit(const std::string& code, int amount) {
    SetBalance(code, CheckedSum(Balance(code), amount, code));
}

bool Holder::TryDebit(const std::string& code, int amount) {
    const int balance = Balance(code);
    // An amount equal to the balance is allowed and leaves 0.
    if (balance < amount) {
        return false;
    }
    SetBalance(code, balance - amount);
    return true;
}

void Holder::Debit(const std::string& code, int amount) {
    if (!TryDebit(code, amount)) {
        throw Refusal("InsufficientFunds", "The balance of " + code + " is below " + std::to_string(amount));
    }
}

// The order of the tests matters: an item that has a usage period is extended even if it is
// stackable too. Each of the first two cases touches a single row, whatever the count, so the cap
// on instances applies only after them.
Json Holder::Grant(const Catalog::Item& item, int count) {
    if (item.usagePeriodDays > 0) {
        return Json::array({Describe(Extend(item, count))});
    }
    if (item.isStackable) {
        return Json::array({Describe(AddToStack(item, count))});
    }
    if (count > MAX_INSTANCES_AT_ONCE) {
        throw Refusal("InvalidParams", "Too many of " + item.id + " at once");
    }
    Json instances = Json::array();
    for (int unit = 0; unit < count; ++unit) {
        const Json granted = item.isBundle ? GrantBundle(item) : Json::array({Describe(NewInstance(item.id, 1))});
        // A bundle yields several entries, so they are appended to one flat list. Two bundles of
        // two items each give 6 entries, since each wrapping is listed as well.
        instances.insert(instances.end(), granted.begin(), granted.end());
    }
    return instances;
}

Json Holder::GrantBundle(const Catalog::Item& bundle) {
    const Id wrapping = NewInstance(bundle.id, 1);
    // Describe reads the row, so it has to run before Discard. The wrapping of a plain bundle is
    // thus named in the answer although it is gone, while a container stays until it is unlocked.
    Json instances = Json::array({Describe(wrapping)});
    if (!bundle.isContainer) {
        Discard(wrapping);
    }
    for (const auto& [code, amount] : bundle.bundledCurrencies) {
        Credit(code, amount);
    }
    // An id that the catalog does not know is passed over without refusing the rest of the bundle.
    for (const std::string& id : bundle.bundledItems) {
        // Bundles do not nest, which also keeps one from holding itself.
        if (const Catalog::Item* item = call.content.catalog.Find(id); item && !item->isBundle) {
            // A stackable item listed twice appears twice under the same instance id, first with 1
            // use and then with 2 if the player had none.
            instances.push_back(Grant(*item, 1).front());
        }
    }
    return instances;
}

// Relies on a stackable item having one row per holder, which holds because a new row is made only
// when none is found.
Id Holder::AddToStack(const Catalog::Item& item, int count) {
    const std::optional<Id> stack = FindInstance(item.id);
    if (!stack) {
        return NewInstance(item.id, count);
    }
    const std::int64_t held = db.Number("SELECT uses FROM items WHERE id = ?", *stack).value();
    db.Run("UPDATE items SET uses = ? WHERE id = ?", CheckedSum(held, count, item.id), *stack);
    return *stack;
}

Id Holder::Extend(const Catalog::Item& item, int count) {
    // An expired instance is found as well and gets renewed, so a timed item keeps its one row and
    // its id.
    const std::optional<Id> held = FindInstance(item.id);
    const Id instance = held ? *held : NewInstance(item.id, 1);
    const std::int64_t expires = db.Number("SELECT expires FROM items WHERE id = ?", instance).value_or(0);
    // Time still left is kept, while time since an expiry is not charged. With 3 days left, two
    // units of a 7-day item end in 17 days; if it ran out 2 days ago, they end in 14. A new
    // instance has no expiry and counts as 0, so it starts from now.
    const DateTime from = std::max(call.now, DateTime(expires));
    // Multiplied as a double, because a large count times the period would overflow an int.
    const double days = static_cast<double>(item.usagePeriodDays) * count;
    // Limits the whole remaining time, not just the part added, so many small extensions cannot
    // get past it.
    if ((from - call.now).TotalDays() + days > MAX_EXPIRY_DAYS) {
        throw Refusal("InvalidParams", item.id + " cannot be extended that far");
    }
    db.Run("UPDATE items SET expires = ? WHERE id = ?", from.AddDays(days).Ticks(), instance);
    return instance;
}

Id Holder::NewInstance(const std::string& itemId, int uses) {
    return db.Insert("INSERT INTO items (player, character, item_id, uses) VALUES (?, ?, ?, ?)", player, character,
                     itemId, uses);
}

std::optional<Id> Holder::FindInstance(const std::string& itemId) const {
    // No order is given, so with several instances of an item the caller must not care which one
    // it gets.
    return db.Number("SELECT id FROM items WHERE player = ? AND character = ? AND item_id = ?", player, character,
                     itemId);
}

bool Holder::TryConsume(const std::string& itemId, int count) {
    // Checking the total first lets the loop below take rows without running out halfway. The sum
    // over no rows is null and counts as 0.
    const auto held = db.Number("SELECT sum(uses) FROM items WHERE player = ? AND character = ? AND item_id = ?",
                                player, character, itemId);
    if (held.value_or(0) < count) {
        return false;
    }
    // With rows of 2 and 5 uses and a count of 4, the row of 2 may come first: it is discarded and
    // 2 are still owed. The row of 5 then drops to 3, and owed falls to -3, which ends the loop.
    for (std::int64_t owed = count; owed > 0;) {
        const Id instance = FindInstance(itemId).value();
        const std::int64_t uses = db.Number("SELECT uses FROM items WHERE id = ?", instance).value();
        // A row with exactly the owed uses is deleted, so no stack is left behind at 0.
        if (uses > owed) {
            db.Run("UPDATE items SET uses = ? WHERE id = ?", uses - owed, instance);
        } else {
            Discard(instance);
        }
        owed -= uses;
    }
    return true;
}

// Doubles as the check that this holder has the instance; Discard and Take compare only the
// player.
std::string Holder::ItemIdOf(Id instance) const {
    Rows rows = db.Query("SELECT item_id FROM items WHERE id = ? AND player = ? AND character = ?", instance, player,
                         character);
    if (!rows.Next()) {
        throw Refusal("ItemNotFound", "The player holds no such item instance");
    }
    return rows.Text(0);
}

void Holder::Discard(Id instance) {
    // An id that belongs to another player matches no row, and nothing happens.
    db.Run("DELETE FROM items WHERE id = ? AND player = ?", instance, player);
}

void Holder::Take(Id instance) {
    // Only the owner within the account changes, so uses, expiry and custom data move along with
    // the item.
    db.Run("UPDATE items SET character = ? WHERE id = ? AND player = ?", character, instance, player);
}

void Holder::SetItemData(const std::string& itemId, const std::string& data) {
    const std::optional<Id> instance = FindInstance(itemId);
    if (!instance) {
        throw Refusal("ItemNotFound", "The player holds no " + itemId);
    }
    db.Run("UPDATE items SET data = ? WHERE id = ?", data, *instance);
}

Json Holder::Describe(Id instance) const {
    Rows rows = db.Query("SELECT id, item_id, uses, expires FROM items WHERE id = ?", instance);
    // The result is not tested, so the instance must exist when this is called.
    rows.Next();
    return DescribeRow(rows);
}

Json Holder::Inventory() const {
    Json instances = Json::array();
    // Expired items are hidden but not deleted, which is what lets Extend renew them later.
    Rows items = db.Query(
        "SELECT id, item_id, uses, expires, data FROM items WHERE player = ? AND character = ? "
        "AND (expires IS NULL OR expires > ?) ORDER BY id",
        player, character, call.now.Ticks());
    while (items.Next()) {
        instances.push_back(DescribeRow(items));
        if (!items.IsNull(4)) {
            // The column must hold valid JSON or this throws. UpdateItemData ensures it by storing
            // the dump of an object it built.
            instances.back()["CustomData"] = Json::parse(items.Text(4));
        }
    }
    Json balances = Json::object();
    Rows rows = db.Query("SELECT code, amount FROM balances WHERE player = ? AND character = ?", player, character);
    while (rows.Next()) {
        balances[rows.Text(0)] = rows.Int(1);
    }
    return {{"Inventory", std::move(instances)}, {"VirtualCurrency", std::move(balances)}};
}

}  // namespace backend
