/*
 * Describes the running game to scripts as JSON: the open screens, the nodes on show, and what the
 * player owns. Each function copies live objects into small plain structs, whose Fields methods
 * name the JSON keys, and hands the result to ToJson. Nothing is kept between calls, so the text
 * tells the state at the moment of asking.
 */
#include "playtest/Inspect.h"

#include "core/UserData.h"
#include "core/definitions/SkinData.h"
#include "engine/base/Record.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "shop/gifts/GiftData.h"

namespace {

struct NodeEntry {
    std::string type;
    std::string id;
    std::string text;
    std::vector<int> rect;

    void Fields(Record& r) {
        r("type", type)("id", id)("rect", rect);
        // The key is left out for an empty text, so a node with an id but no text has only type,
        // id and rect.
        if (!text.empty()) r("text", text);
    }
};

void Collect(const Node& node, std::vector<NodeEntry>& entries) {
    // Returning here drops the whole subtree: an active child of a hidden or fully transparent
    // node is not listed either.
    if (!node.ActiveSelf() || node.Alpha() <= 0) return;
    const auto* label = dynamic_cast<const Text*>(&node);
    const Rect rect = node.CanvasRect();
    // A node with neither an id nor a text is not listed, but its children still are. The list is
    // flat, each parent before its children.
    if (!node.NodeId().empty() || label) {
        entries.push_back(
            {std::string(node.TypeName()),
             node.NodeId(),
             label ? label->GetText() : "",
             {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x), RoundToInt(rect.size.y)}});
    }
    for (const Node* child : node.Children()) Collect(*child, entries);
}

struct HeroEntry {
    int level = 0;
    int rank = 0;
    int cards = 0;
    std::string skin;
    std::vector<std::string> skins;

    void Fields(Record& r) { r("level", level)("rank", rank)("cards", cards)("skin", skin)("skins", skins); }
};

struct State {
    OrderedMap<std::string, int> balances;
    std::map<TierData::Rarity, int> keys;
    std::map<std::string, int> gifts;
    std::map<std::string, HeroEntry> heroes;
    std::vector<std::string> hand;

    void Fields(Record& r) { r("balances", balances)("keys", keys)("gifts", gifts)("heroes", heroes)("hand", hand); }
};

}  // namespace

std::string StackJson(const Playtest& test) {
    return ToJson(test.Stack());
}

std::string TreeJson(const Node& root) {
    std::vector<NodeEntry> entries;
    Collect(root, entries);
    return ToJson(entries);
}

std::string StateJson() {
    UserData& user = UserData::Instance();
    State state;
    for (const auto& [name, type] : BALANCES) state.balances[std::string(name)] = user.Balance(type);
    for (const auto& [rarity, count] : user.CKeys()) {
        // A key that was spent down to zero must read the same as one never owned, so zeros are
        // left out.
        if (count != 0) state.keys[rarity] = count;
    }
    for (const auto& [gift, count] : user.Gifts()) {
        if (count != 0) state.gifts[gift->id] = count;
    }
    for (const Hero* hero : user.AvailableHeroes()) {
        HeroEntry& entry = state.heroes[hero->Id()];
        // This replaces the whole entry and leaves its skins empty, so it has to come before the
        // loop that adds them.
        entry = {hero->RealLevel(), hero->RankOffset(), hero->CardsCount(), hero->Skin()->id};
        for (const SkinData* skin : hero->Skins()) entry.skins.push_back(skin->id);
        // Sorted so that the order in which the hero lists its skins does not show in the text.
        std::ranges::sort(entry.skins);
    }
    if (!user.Hands().empty()) {
        for (const Hero* hero : user.Hand()) state.hand.push_back(hero->Id());
    }
    return ToJson(state);
}
