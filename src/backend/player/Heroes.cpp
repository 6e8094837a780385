/*
 * Manages characters, each of which stands for one hero and has its own records, balances and
 * items. Calls that name a character go through Holder::OfCharacter, which refuses one that is not
 * the caller's. Two holders are often in play at once: cards, skins and hero records belong to the
 * character, while gold, chips, keys and progress belong to the player.
 */
#include "backend/player/Heroes.h"

#include <limits>

#include "backend/base/Refusal.h"
#include "backend/content/Content.h"
#include "backend/player/Holder.h"

namespace backend {
namespace {

constexpr char CARDS[] = "HC";
constexpr int MAX_CHARACTERS = 500;
constexpr int MAX_AMOUNT = std::numeric_limits<int>::max();

// Replaces all three records as a set, so the request has to carry each of them in full.
void StoreHeroRecords(Holder& hero, const Value& params) {
    for (const char* key : {"data", "level", "scenes"}) {
        hero.Store(key, params[key].Object().dump());
    }
}

void PayForUpgrade(Call& call, Holder& hero, const Value& params) {
    Holder player(call);
    player.Debit("GL", params["goldSpent"].Amount());
    player.Debit("CH", params["chipsSpent"].Amount());

    // Cards bought during the upgrade can outnumber the cards used.
    if (const int cards = params["cardsSpent"].Int(-MAX_AMOUNT, MAX_AMOUNT); cards < 0) {
        hero.Credit(CARDS, -cards);
    } else {
        hero.Debit(CARDS, cards);
    }

    const int keys = params["ckeysSpent"].Amount();
    // Keys are items rather than a currency, so they are consumed by item id. With 0 keys the id
    // is not read and may be missing.
    if (keys > 0 && !player.TryConsume(params["ckeyId"].Text(), keys)) {
        throw Refusal("InsufficientFunds", "The player has too few of " + params["ckeyId"].Text());
    }
}

}  // namespace

Holder NewCharacter(Call& call, const std::string& heroId) {
    // Counted before the insert, so the 500th character is still made and the next one is refused.
    if (call.db.Number("SELECT count(*) FROM characters WHERE player = ?", call.player) >= MAX_CHARACTERS) {
        throw Refusal("InvalidParams", "The account has too many characters");
    }
    Holder hero(call, call.db.Insert("INSERT INTO characters (player, name) VALUES (?, ?)", call.player, heroId));
    // Adding 0 writes a balance row, so the hero's inventory lists its cards as 0 instead of
    // leaving the code out.
    hero.Credit(CARDS, 0);
    return hero;
}

Json GetAllUsersCharacters(Call& call, const Value&) {
    Json characters = Json::array();
    Rows rows = call.db.Query("SELECT id, name FROM characters WHERE player = ? ORDER BY id", call.player);
    while (rows.Next()) {
        characters.push_back({{"CharacterId", PublicId(rows.Int64(0))}, {"CharacterName", rows.Text(1)}});
    }
    return {{"Characters", characters}};
}

Json GetCharacterData(Call& call, const Value& params) {
    const Holder hero = Holder::OfCharacter(call, params["CharacterId"]);
    return {{"CharacterId", hero.CharacterId()}, {"Data", hero.Records()}};
}

Json UpdateCharacterData(Call& call, const Value& params) {
    Holder::OfCharacter(call, params["CharacterId"]).StoreAll(params["Data"]);
    return Json::object();
}

Json GetCharacterInventory(Call& call, const Value& params) {
    const Holder hero = Holder::OfCharacter(call, params["CharacterId"]);
    Json inventory = hero.Inventory();
    inventory["CharacterId"] = hero.CharacterId();
    return inventory;
}

Json AddHero(Call& call, const Value& params) {
    const std::string heroId = params["dataId"].Text();
    // Returning here skips everything below, so a repeated request gives no cards or skins a
    // second time.
    if (const auto known =
            call.db.Number("SELECT id FROM characters WHERE player = ? AND name = ?", call.player, heroId)) {
        return PublicId(*known);
    }
    Holder hero = NewCharacter(call, heroId);
    hero.Credit(CARDS, params["cardsCount"].Amount());
    StoreHeroRecords(hero, params);
    if (const Value dialogs = params["dialogs"]; !dialogs.IsNull()) {
        hero.Store("dialogs", dialogs.Object().dump());
    }
    for (const Value& skin : params["skins"].Items()) {
        // Skins are catalog items named after their hero: skin "red" of hero "x" is "x_red". They
        // are granted to the character, and an id missing from the catalog is not skipped as it is
        // inside a bundle.
        hero.Grant(call.content.catalog.Require(heroId + "_" + skin.Text()), 1);
    }
    return hero.CharacterId();
}

Json UpgradeHero(Call& call, const Value& params) {
    Holder hero = Holder::OfCharacter(call, params["charId"]);
    // Paying goes before storing, so a player who is short is refused while the hero's records are
    // still the old ones.
    PayForUpgrade(call, hero, params);
    StoreHeroRecords(hero, params);
    if (const int progress = params["progressEarned"].Amount(); progress > 0) {
        // Progress is counted as units of a catalog item held by the player, not by the upgraded
        // hero.
        Holder(call).Grant(call.content.catalog.Require("progress"), progress);
    }
    return nullptr;
}

Json AddHeroCards(Call& call, const Value& params) {
    Holder::OfCharacter(call, params["charId"]).Credit(CARDS, params["count"].Amount());
    return nullptr;
}

Json MoveItemToHero(Call& call, const Value& params) {
    Holder hero = Holder::OfCharacter(call, params["charId"]);
    const Id instance = ParsePublicId(params["itemInstanceId"].Text());
    // The lookup goes through the player's own holder, so an item that already lies with a hero is
    // not found and cannot be moved on from there.
    const Catalog::Item& item = call.content.catalog.Require(Holder(call).ItemIdOf(instance));
    // Take moves a whole row with all its uses, and the hero might already have a stack of that
    // item, whereas AddToStack counts on one row per holder.
    if (item.isStackable) {
        throw Refusal("InvalidParams", item.id + " is a counter, which a hero cannot hold");
    }
    hero.Take(instance);
    return nullptr;
}

}  // namespace backend
