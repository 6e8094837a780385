/*
 * Gathers one collection's skins from all the heroes in Init, and rebuilds the visible slots from
 * that list each time SetFilters gets a new filter.
 */
#include "heroes/skins/ui/UISquadCollection.h"

#include <algorithm>

#include "core/GameData.h"
#include "heroes/skins/SkinRules.h"
#include "heroes/skins/ui/UISquadSkinSlot.h"

REGISTER_NODE(UISquadCollection);

// An empty hero list passes nothing, and a base skin that is not available stays out whatever the
// two switches say.
bool SkinFilter::Passes(const SkinData& skin) const {
    if (std::ranges::count(heroes, skin.hero) == 0) return false;
    if (skin.IsBase() && !skin.IsAvailable()) return false;
    return SkinRules::IsHeld(skin) ? showOwned : showLocked;
}

void UISquadCollection::Init(const CollectionData& collectionData, Action onSkinChange) {
    onChange = std::move(onSkinChange);
    // The caption keeps a reference, so collectionData must outlive this block.
    Find<Text>("caption").SetSource([&collectionData] { return collectionData.Name(); });
    for (const HeroData* hero : GameData::Instance().heroes) {
        std::ranges::copy_if(hero->skins, std::back_inserter(skins),
                             [&](const SkinData* skin) { return skin->collection == &collectionData; });
    }
}

void UISquadCollection::SetFilters(const SkinFilter& filter) {
    // Works on a copy, so that a later, wider filter can bring skins back.
    std::vector<const SkinData*> shown = skins;
    std::erase_if(shown, [&](const SkinData* skin) { return !filter.Passes(*skin); });
    std::ranges::stable_sort(shown, {}, [](const SkinData* skin) { return SkinRules::Order(*skin); });

    SetActive(!shown.empty());
    slotsContainer.Populate<UISquadSkinSlot>(shown, [this](UISquadSkinSlot& slot, const SkinData* skin) {
        slot.Init(*skin, SkinRules::OfferedFor(*skin));
        slot.onChange = [this] { Run(onChange); };
    });
}
