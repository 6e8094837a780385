/*
 * Parses the tracks of keyframe clips and samples them at a given time. Sample relies on keys
 * sorted by time, which ParseKeys ensures by rejecting the whole text otherwise.
 */
#include "engine/scene/Keyframes.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

std::optional<Track::Property> Track::ParseProperty(std::string_view name) {
    constexpr std::string_view NAMES[] = {"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"};
    const auto* found = std::ranges::find(NAMES, name);
    if (found == std::end(NAMES)) return std::nullopt;
    return static_cast<Property>(found - NAMES);
}

std::vector<Track::Key> Track::ParseKeys(std::string_view text, float duration) {
    const auto words = Split(text);
    // Untimed keys spread evenly: "0 10 0" over 1 second lands at 0, 0.5 and 1. The lower bound of
    // 1 keeps a single key from dividing by zero.
    const float spacing = duration / static_cast<float>(std::max(Count(words) - 1, 1));
    std::vector<Key> keys;
    for (const std::string_view word : words) {
        const size_t colon = word.find(':');
        const bool isTimed = colon != word.npos;
        const auto time = isTimed ? ParseFloat(word.substr(0, colon)) : spacing * static_cast<float>(keys.size());
        const auto value = ParseFloat(isTimed ? word.substr(colon + 1) : word);
        if (!time || !value || (!keys.empty() && *time < keys.back().time)) return {};
        keys.push_back({*time, *value});
    }
    return keys;
}

float Track::Sample(float time) const {
    // Needs at least one key. Outside the keys the nearest value holds; of several keys at the
    // same time, the last one counts from that moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, Eased(ease, (time - previous.time) / (next->time - previous.time)));
}
