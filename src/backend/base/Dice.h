#pragma once

#include <cstdint>
#include <vector>

namespace backend {

/// Chance for the game's rules, never for secrets. It is cheap to seed and the same on every machine, so whatever is
/// drawn from a known seed need not be stored.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::size_t Below(std::size_t count) { return Next() % count; }
    double Between(double min, double max) { return min + (max - min) * static_cast<double>(Next() >> 11) * 0x1p-53; }
    bool Chance(double probability) { return Between(0, 1) < probability; }
    template <class T> const T& Pick(const std::vector<T>& choices) { return choices[Below(choices.size())]; }

private:
    std::uint64_t state;
};

} // namespace backend
