/*
 * Text keys are turned into a curve that can be repeated and sampled. `Parse` checks the ease and
 * leaves at least one key, with times that never decrease; `Repeated` and `At` depend on that.
 */
#include "bake/art/Curve.h"

#include <algorithm>
#include <cmath>

#include "bake/Files.h"
#include "bake/art/Geometry.h"
#include "engine/scene/Ease.h"

namespace bake {
namespace {

/// The time over which a repeated curve jumps from its last value back to its first.
constexpr double JUMP = 0.001;

}  // namespace

Curve Curve::Parse(const std::string& text, const std::string& ease, double period) {
    if (!ParseEase(ease)) throw std::runtime_error("unknown ease '" + ease + "'");
    const auto words = Split(text);
    if (words.empty()) throw std::runtime_error("the track has no keys");
    // "1 2 1" over a period of 2 has spacing 1, so its keys fall at 0, 1 and 2. The minimum of 1
    // avoids dividing by zero for a single key.
    const double spacing = period / std::max(static_cast<double>(words.size()) - 1, 1.0);
    Curve curve{{}, ease};
    for (const std::string& word : words) {
        const size_t colon = word.find(':');
        const bool isTimed = colon != std::string::npos;
        const double time =
            isTimed ? Numbers(word.substr(0, colon)).at(0) : spacing * static_cast<double>(curve.keys.size());
        // Equal times are allowed and make the value jump at once.
        if (!curve.keys.empty() && time < curve.keys.back().time)
            throw std::runtime_error("keys go back in time at '" + word + "'");
        curve.keys.push_back({time, Numbers(isTimed ? word.substr(colon + 1) : word).at(0)});
    }
    // The first value also holds backwards to time 0.
    if (curve.keys.front().time > 0) curve.keys.insert(curve.keys.begin(), {0, curve.keys.front().value});
    if (curve.keys.back().time < period - JUMP) curve.keys.push_back({period, curve.keys.back().value});
    return curve;
}

// Keys at 0:1 and 1:2 played twice in 2 seconds become 0:1, 1:2, 1.001:1 and 2:2. The last key's
// time is a divisor, so it must not be 0.
Curve Curve::Repeated(int times, double duration) const {
    const double period = duration / times;
    const double stretch = period / keys.back().time;
    Curve repeated{{}, ease};
    for (int turn = 0; turn < times; ++turn) {
        for (const Key& key : keys) {
            const bool isJoin = turn > 0 && &key == &keys.front();
            // A curve that ends where it began needs no jump, and its first key would only double
            // the previous turn's last.
            if (isJoin && key.value == keys.back().value) continue;
            repeated.keys.push_back({turn * period + key.time * stretch + (isJoin ? JUMP : 0), key.value});
        }
    }
    return repeated;
}

double Curve::At(double time) const {
    // Finds the first key strictly later than `time`, so among keys with equal times the last one
    // counts and the division below is never by zero. Outside the keys the nearest end value
    // holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    const auto progress = static_cast<float>((time - previous.time) / (next->time - previous.time));
    return std::lerp(previous.value, next->value, Eased(*ParseEase(ease), progress));
}

}  // namespace bake
