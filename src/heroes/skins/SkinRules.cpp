/*
 * Answers questions about skins from the game's definitions, the running event and the player's
 * records, and keeps no state of its own. Skins and heroes are compared by pointer, so callers
 * must pass the objects that GameData holds, not copies. Only ToggleWorn changes anything: it sets
 * the skin on the player's hero and saves the record.
 */
#include "heroes/skins/SkinRules.h"

#include <algorithm>
#include <tuple>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "matchflow/events/Trials.h"

namespace {

// Each hero gets a block of 100 places and each step within it 10. Blocks stay apart only while a
// hero has fewer than ten skins.
constexpr int ORDER_PER_HERO = 100;
constexpr int ORDER_PER_STEP = 10;

template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    // A missing item yields the length of the list, which Contains relies on to tell it from a
    // found one.
    return static_cast<int>(std::ranges::find(list, item) - list.begin());
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return IndexOf(list, item) < Count(list);
}

/// Capitals without their accents, so that names compare as in a dictionary.
std::u32string AlphabeticalKey(const std::string& name) {
    constexpr std::u32string_view ACCENTED = U"ÁÉÍÓÚÜÑ";
    constexpr std::u32string_view PLAIN = U"AEIOUUN";
    std::u32string key = DecodeUtf8(name);
    for (char32_t& letter : key) {
        // Has to come first, since ACCENTED lists capitals only. The two tables match by position:
        // "é" becomes "É", found at 1, where PLAIN has "E".
        letter = ToUpper(letter);
        if (const size_t at = ACCENTED.find(letter); at != ACCENTED.npos) letter = PLAIN[at];
    }
    return key;
}

}  // namespace

bool SkinRules::IsBasic(const CollectionData& collection) {
    return collection.id == "basic";
}

bool SkinRules::IsOfSeason(const CollectionData& collection) {
    return Contains(Trials::Instance().Collections(), collection.id);
}

std::vector<const SkinData*> SkinRules::LimitedSkins() {
    std::vector<const SkinData*> skins;
    for (const Trials::LimitedSkin& entry : Trials::Instance().LimitedSkins()) {
        const HeroData* hero = GameData::Instance().FindHero(entry.heroId);
        if (const SkinData* skin = hero ? hero->FindSkin(entry.skinId) : nullptr) skins.push_back(skin);
    }
    return skins;
}

Currency::Type SkinRules::OfferedFor(const SkinData& skin) {
    // Asked before IsAlt, so an alternative skin in the event's list goes for medals and not for
    // real money.
    if (Contains(LimitedSkins(), &skin)) return Currency::Type::MEDALS;
    return skin.IsAlt() ? Currency::Type::REAL_MONEY : Currency::Type::NONE;
}

bool SkinRules::IsHeld(const SkinData& skin) {
    const Hero* hero = UserData::Instance().FindHero(skin.hero->Id());
    return hero && hero->HasSkin(&skin);
}

int SkinRules::DuplicateValue(const SkinData& skin) {
    constexpr int PRICE_DIVISOR = 3;
    // Whole division drops the rest: a price of 1000 gives 333, and one below 3 gives 0.
    return skin.GetPrice(Currency::Type::CHIPS) / PRICE_DIVISOR;
}

int SkinRules::Order(const SkinData& skin) {
    const UserData& user = UserData::Instance();
    const int definedAt = IndexOf(skin.hero->skins, &skin);
    const Hero* hero = user.FindHero(skin.hero->Id());
    if (!hero) {
        // Without a record, the hero's place in the game's list counts. At index 4, with a rarity
        // value of 2 and the skin at index 2, that makes 400 + 20 + 2 = 422.
        return ORDER_PER_HERO * IndexOf(GameData::Instance().heroes, skin.hero) +
               ORDER_PER_STEP * static_cast<int>(skin.hero->tier->rarity) + definedAt;
    }
    // Held skins take single steps and the others steps of ten. For the player's hero at index 2,
    // a held skin at index 1 gets 201, and a missing one defined at index 3 gets 230.
    const int withinHero = hero->HasSkin(&skin) ? IndexOf(hero->Skins(), &skin) : ORDER_PER_STEP * definedAt;
    return ORDER_PER_HERO * IndexOf(user.Heroes(), hero) + withinHero;
}

std::vector<const CollectionData*> SkinRules::SortedCollections() {
    std::vector<const CollectionData*> collections = GameData::Instance().collections;
    std::ranges::sort(collections, {}, [](const CollectionData* collection) {
        // False sorts before true, so the season test is negated to bring its collections forward,
        // while "basic" falls to the end.
        return std::tuple(IsBasic(*collection), !IsOfSeason(*collection), AlphabeticalKey(collection->Name()));
    });
    return collections;
}

void SkinRules::ToggleWorn(const SkinData& skin) {
    Hero* hero = UserData::Instance().FindHero(skin.hero->Id());
    if (!hero) return;
    // Taking a skin off means wearing the base one, so the hero is never left without a skin.
    // Toggling a worn base skin keeps it on.
    hero->SetSkin(hero->Skin() == &skin ? &skin.hero->BaseSkin() : &skin);
    hero->Save({HeroRecord::DATA});
}
