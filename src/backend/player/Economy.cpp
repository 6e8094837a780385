/*
 * Handles the catalog, purchases and changes to what the player owns. Each call first checks its
 * input against the catalog or the list of currencies, then leaves the change to a Holder, which
 * guards balances and stacks. Calls that take something either throw a Refusal or answer false
 * when the player has too little.
 */
#include "backend/player/Economy.h"

#include <limits>

#include "backend/base/Refusal.h"
#include "backend/content/Content.h"
#include "backend/player/Holder.h"

namespace backend {
namespace {

constexpr std::size_t MAX_ITEM_DATA_BYTES = 4000;

int ReadCount(const Value& params) {
    // The minimum of 1 keeps a call from doing its opposite: subtracting -5 would otherwise add 5.
    // It also means that Grant has at least one unit to hand out.
    return params["count"].Int(1, std::numeric_limits<int>::max());
}

/// Only the currencies earned in play: nothing here takes or makes real money.
std::string ReadCurrency(const Value& value) {
    std::string code = value.Text();
    // Codes outside this list are refused even if a Holder keeps a balance for them, as with the
    // HC that Heroes uses for cards.
    if (code != "CH" && code != "GL" && code != "MD" && code != "MJ") {
        throw Refusal("InvalidVirtualCurrency", code + " is not a currency that can be earned or spent");
    }
    return code;
}

}  // namespace

void RequireOurCatalog(const Value& params) {
    const std::string version = params["CatalogVersion"].OptionalText();
    // A request that names no version is accepted.
    if (!version.empty() && version != Catalog::VERSION) {
        throw Refusal("CatalogNotFound", "There is no catalog " + version);
    }
}

std::string GetCatalogItems(const Content& content, DateTime) {
    return R"({"Catalog":)" + content.catalog.Published() + '}';
}

Json GetUserInventory(Call& call, const Value&) {
    return Holder(call).Inventory();
}

Json PurchaseItem(Call& call, const Value& params) {
    RequireOurCatalog(params);
    const Catalog::Item& item = call.content.catalog.Require(params["ItemId"].Text());
    const std::string currency = ReadCurrency(params["VirtualCurrency"]);
    const auto price = item.prices.find(currency);
    if (price == item.prices.end()) {
        throw Refusal("WrongVirtualCurrency", item.id + " is not sold for " + currency);
    }
    // The client's price is only compared, never charged. If the catalog says 100 and the client
    // still shows 80, the purchase is refused rather than made at either price.
    if (price->second != params["Price"].Amount()) {
        throw Refusal("WrongPrice", item.id + " costs " + std::to_string(price->second) + " " + currency);
    }
    Holder player(call);
    // Paying comes first, so a short balance throws before anything is granted.
    player.Debit(currency, price->second);
    return {{"Items", player.Grant(item, 1)}};
}

Json UnlockContainerInstance(Call& call, const Value& params) {
    Holder player(call);
    const Id instance = ParsePublicId(params["ContainerItemInstanceId"].Text());
    // The item id has to be read before Discard deletes the row. ItemIdOf also refuses an instance
    // that this player does not hold.
    const Catalog::Item& item = call.content.catalog.Require(player.ItemIdOf(instance));
    if (!item.isContainer) {
        throw Refusal("InvalidContainerItem", item.id + " is not a container");
    }
    player.Discard(instance);
    return {{"UnlockedItemInstanceId", PublicId(instance)}, {"GrantedItems", Json::array()}};
}

Json AddItem(Call& call, const Value& params) {
    const Catalog::Item& item = call.content.catalog.Require(params["itemId"].Text());
    // Grant answers a list, and only its first id is returned. For several units of an item that
    // does not stack, that is the first of the new instances.
    return Holder(call).Grant(item, ReadCount(params)).front().at("ItemInstanceId");
}

Json ConsumeItem(Call& call, const Value& params) {
    const Catalog::Item& item = call.content.catalog.Require(params["itemId"].Text());
    return Holder(call).TryConsume(item.id, ReadCount(params));
}

Json UpdateItemData(Call& call, const Value& params) {
    Json data = Json::object();
    for (const auto& [key, text] : params["data"].Members()) {
        data[key] = text.OptionalText(MAX_ITEM_DATA_BYTES);
    }
    // The limit is checked again on the finished text, since it applies to all members together
    // with their keys: two texts of 2,500 bytes pass one by one but not as a pair.
    const std::string text = data.dump();
    if (text.size() > MAX_ITEM_DATA_BYTES) {
        params["data"].Refuse("is too large");
    }
    // The data is attached by item id, not by instance id, so it lands on whichever instance
    // SetItemData finds.
    Holder(call).SetItemData(params["itemId"].Text(), text);
    return nullptr;
}

Json AddUserCurrency(Call& call, const Value& params) {
    Holder player(call);
    const std::string code = ReadCurrency(params["currencyId"]);
    player.Credit(code, ReadCount(params));
    return player.Balance(code);
}

Json SubtractUserCurrency(Call& call, const Value& params) {
    const std::string code = ReadCurrency(params["currencyId"]);
    return Holder(call).TryDebit(code, ReadCount(params));
}

}  // namespace backend
