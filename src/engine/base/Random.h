#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/base/Singleton.h"

/// A small generator (SplitMix64) whose sequence is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1], both ends possible.
    float Value();
    /// In [min, max], both ends possible.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);

private:
    std::uint64_t state;
};

/// The generator that the game's rules share. Decoration draws from `Cosmetic`, so that it cannot change an outcome.
class Random : public Singleton<Random> {
public:
    explicit Random(std::uint64_t seed) : rules(seed), cosmetic(~seed) {}

    /// In [0, 1], both ends possible.
    static float Value();
    /// In [min, max], both ends possible.
    static float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when that is empty.
    static int Range(int min, int max);

    /// One entry of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        assert(!list.empty());
        return list[Range(0, static_cast<int>(list.size()))];
    }

    /// The same, and removes the entry from the list.
    template <class List>
    static auto Take(List& list) {
        assert(!list.empty());
        const auto entry = list.begin() + Range(0, static_cast<int>(list.size()));
        auto taken = std::move(*entry);
        list.erase(entry);
        return taken;
    }

    static RandomStream& Cosmetic() { return Instance().cosmetic; }

    /// Fixes the next draws. Each is a fraction of the range asked for: 0 gives its lowest value and 1 its highest.
    static void Script(const std::vector<float>& draws) { Instance().script.assign(draws.rbegin(), draws.rend()); }

private:
    RandomStream rules;
    RandomStream cosmetic;
    std::vector<float> script;
};
