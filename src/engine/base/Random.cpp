/*
 * Draws repeatable numbers from a 64-bit state; the shared generator takes scripted draws first,
 * while there are some.
 */
#include "engine/base/Random.h"

#include <algorithm>

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // 24 bits are what a float holds exactly, so the largest draw divides to exactly 1.
    constexpr float LARGEST = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / LARGEST;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Value() {
    Random& self = Instance();
    if (self.script.empty()) return self.rules.Value();
    const float draw = self.script.back();
    // The script is stored in reverse, so the back is the next draw.
    self.script.pop_back();
    return draw;
}

int Random::Range(int min, int max) {
    // An empty range uses up no scripted draw.
    if (Instance().script.empty() || max <= min) return Instance().rules.Range(min, max);
    // For 0 to 4, a draw of 0.5 gives 2; a draw of 1 would give 4 and is cut to 3.
    return std::min(min + static_cast<int>(Value() * static_cast<float>(max - min)), max - 1);
}
