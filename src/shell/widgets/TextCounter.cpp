/*
 * Counts a shown number from the last target to a new one. SetValue sets the two ends and resets
 * t, and Update moves t from 0 to 1 and writes the number between them.
 */
#include "shell/widgets/TextCounter.h"

#include "engine/base/Clock.h"

REGISTER_NODE(TextCounter);

namespace {

std::string Formatted(int value, const TextCounter::NumberFormat& format) {
    constexpr int GROUP_SIZE = 3;
    std::string digits = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier inserts do not shift later places: 1234567 is cut at 4,
    // then at 1, giving "1 234 567". Starting after the sign keeps -123456 from becoming "- 123
    // 456".
    for (int at = Count(digits) - GROUP_SIZE; at > firstDigit; at -= GROUP_SIZE) {
        digits.insert(at, format.groupSeparator);
    }
    // The value is whole, so the decimals are only zeros: two of them turn 1500 into "1 500.00".
    return format.decimalDigits > 0 ? digits + "." + std::string(format.decimalDigits, '0') : digits;
}

}  // namespace

void TextCounter::Configure(Attributes& attributes) {
    Text::Configure(attributes);
    attributes("maxParticlesCount", maxParticlesCount);
    attributes("particleDelay", particleDelay);
    attributes("particleTime", particleTime);
}

void TextCounter::SetValue(int value, std::string newPrefix, bool animate) {
    prefix = std::move(newPrefix);
    if (value == endValue) return;
    startValue = animate ? endValue : value;
    endValue = value;
    t = animate ? 0 : 1;
    if (!animate) ShowNumber(value);
}

void TextCounter::Update() {
    // The default settings give 0.4 + 0.05 * 15 = 1.15 seconds, however large the change.
    const float seconds = particleTime + particleDelay * static_cast<float>(maxParticlesCount);
    // Without a counting time a count never starts.
    if (t >= 1 || seconds == 0) return;
    // A number tells what is so, and reaches it also behind a lesson that holds the game's time.
    t += Clock::RealDelta() / seconds;
    // A double holds every 32-bit int exactly, which a float does not. The clamp makes the last
    // step land on endValue when t overshoots 1.
    ShowNumber(TruncateToInt(Lerp<double>(startValue, endValue, Clamp01(t))));
}

void TextCounter::ShowNumber(int value) {
    SetText(prefix + (numberFormat ? Formatted(value, *numberFormat) : std::to_string(value)));
}
