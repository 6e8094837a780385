/*
 * Fills its lists once, in the constructor; the methods here then only read them to answer lookups
 * and random draws. Lookups by id scan a list from the front through one shared helper and give
 * null when nothing matches. Draws of an element work on a copy of the list, so that leaving one
 * out changes nothing for the next caller.
 */
#include "core/GameData.h"

#include <algorithm>

#include "core/definitions/ChestData.h"
#include "core/definitions/loading/DefinitionsLoader.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Random.h"
#include "match/skills/SkillData.h"
#include "shop/gifts/GiftData.h"

namespace {

// The first match wins if an id occurs twice. T keeps the constness of the list's pointers, so a
// skill comes back writable and a hero does not.
template <class T>
T* FindById(const std::vector<T*>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &T::id);
    return found == list.end() ? nullptr : *found;
}

// Takes the list by value, so that the erase shortens a copy; a null `excluded` leaves every
// element in the draw.
const ElementData* DrawExcept(std::vector<const ElementData*> candidates, const ElementData* excluded) {
    std::erase(candidates, excluded);
    return Random::Pick(candidates);
}

}  // namespace

GameData::GameData() {
    DefinitionsLoader(*this).Load();
}

const ElementData* GameData::GetRandomElement(const ElementData* excludeElement) const {
    return DrawExcept(elements, excludeElement);
}

const ElementData* GameData::GetActionFillElement(const ElementData* excludeElement) const {
    return DrawExcept(actionFillElements, excludeElement);
}

const std::string& GameData::GetRandomName() const {
    return Random::Pick(names);
}

std::string GameData::GetRandomTip() const {
    return Tr(Random::Pick(tips));
}

const ElementData* GameData::FindElement(std::string_view id) const {
    const ElementData* basic = FindById(elements, id);
    // A basic element hides a piece with the same id.
    return basic ? basic : FindById(pieces, id);
}

const SkinData* GameData::FindSkin(std::string_view itemId) const {
    // Splits at the first underscore: "a_b_c" asks hero "a" for skin "b_c". A hero whose own id
    // has an underscore cannot be reached this way.
    const size_t separator = itemId.find('_');
    if (separator == std::string_view::npos) return nullptr;
    const HeroData* hero = FindHero(itemId.substr(0, separator));
    return hero ? hero->FindSkin(itemId.substr(separator + 1)) : nullptr;
}

const FAQData* GameData::FindFaq(std::string_view title) const {
    const auto found = std::ranges::find(faqs, title, &FAQData::title);
    return found == faqs.end() ? nullptr : *found;
}

const HeroData* GameData::FindHero(std::string_view id) const {
    return FindById(heroes, id);
}

const CollectionData* GameData::FindCollection(std::string_view id) const {
    return FindById(collections, id);
}

const ChestData* GameData::FindChest(std::string_view id) const {
    return FindById(chests, id);
}

const GiftData* GameData::FindGift(std::string_view id) const {
    return FindById(gifts, id);
}

SkillData* GameData::FindSkill(std::string_view id) const {
    return FindById(skills, id);
}

const AvatarData* GameData::FindAvatar(std::string_view id) const {
    return FindById(avatars, id);
}

const AvatarFrameData* GameData::FindAvatarFrame(std::string_view id) const {
    return FindById(avatarFrames, id);
}

const FlagData* GameData::FindFlag(std::string_view id) const {
    return FindById(flags, id);
}
