#pragma once

#include <string>
#include <vector>

namespace bake {

/// A value over time.
struct Curve {
    struct Key {
        double time;
        double value;
    };

    /// Reads "1 2 1" (spread evenly over `period`) or "0:1 0.5:2". The last value holds until `period`.
    static Curve Parse(const std::string& text, const std::string& ease, double period);

    /// The curve played `times` times in a row, fitted into `duration`.
    Curve Repeated(int times, double duration) const;
    double At(double time) const;

    std::vector<Key> keys;
    std::string ease;
};

}  // namespace bake
