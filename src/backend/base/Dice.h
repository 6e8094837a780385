#pragma once

#include <vector>

#include "engine/base/Random.h"

namespace backend {

/// Chance for the service's rules, never for secrets. Whatever is drawn from a known seed need not be stored.
class Dice : public RandomStream {
public:
    using RandomStream::RandomStream;

    std::size_t Below(std::size_t count) { return Next() % count; }
    double Between(double min, double max) { return min + (max - min) * Value(); }
    bool Chance(double probability) { return Value() < probability; }
    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }
};

}  // namespace backend
