#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"

struct ElementData;
class Hero;

using ElementBonuses = OrderedMap<const ElementData*, float>;

/// For every basic element, the summed collection bonus of those of `heroes` who have it.
ElementBonuses SumCollectionBonuses(const std::vector<Hero*>& heroes);
/// The same over the heroes that the device's player owns.
ElementBonuses SumOwnedCollectionBonuses();
