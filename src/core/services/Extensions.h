#pragma once

#include <utility>

#include "engine/base/Random.h"

/// Small helpers for collections.
namespace Extensions {

/// Adds to the count of a key, which starts at 0.
template <class Map, class Key>
void Append(Map& target, const Key& key, int value) {
    target[key] += value;
}

template <class Map, class Key>
void Append(Map& target, const std::pair<Key, int>& entry) {
    Append(target, entry.first, entry.second);
}

template <class Map>
void Append(Map& target, const Map& source) {
    for (const auto& [key, value] : source) Append(target, key, value);
}

/// The key's value, or 0 or null when it is absent.
template <class Map, class Key>
auto GetValue(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? decltype(entry->second){} : entry->second;
}

template <class List>
void Swap(List& list, int idxSrc, int idxDst) {
    std::swap(list[idxSrc], list[idxDst]);
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) Swap(list, i, Random::Range(i, count));
}

}  // namespace Extensions
