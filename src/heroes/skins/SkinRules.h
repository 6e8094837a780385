#pragma once

#include <vector>

#include "core/definitions/SkinData.h"

/// How skins are offered, ordered and worn.
namespace SkinRules {

/// Whether it is the collection of every hero's own two looks.
bool IsBasic(const CollectionData& collection);
/// Whether the collection counts in the running event.
bool IsOfSeason(const CollectionData& collection);
/// The skins that the running event sells for medals. Entries that name no skin are left out.
std::vector<const SkinData*> LimitedSkins();
/// What the skin is offered for in the collection's lists; NONE when it is not for sale there.
Currency::Type OfferedFor(const SkinData& skin);
/// Whether the hero's record holds the skin, even if the player does not have the hero yet.
bool IsHeld(const SkinData& skin);
/// The chips that the skin is worth to a player who wins it a second time.
int DuplicateValue(const SkinData& skin);
/// The skin's place in a list, smallest first: by hero, and held skins before the others.
int Order(const SkinData& skin);
/// The season's collections first, "basic" last, and otherwise by name.
std::vector<const CollectionData*> SortedCollections();
/// Puts the skin on, or takes it off if it is worn, and saves it.
void ToggleWorn(const SkinData& skin);

}  // namespace SkinRules
