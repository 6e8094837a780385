/*
 * Shows the combo's level as a badge and its time as a bar. SetLevel starts two timers together,
 * and Update turns fade into the bar's opacity and drain into its length.
 */
#include "matchflow/game/UIAccuracyBar.h"

#include <array>

#include "engine/base/Clock.h"

REGISTER_NODE(UIAccuracyBar);

namespace {

/// The badge's animations are named for the factor that each level above 0 shows.
constexpr std::array<const char*, UIAccuracyBar::TOP_LEVEL> FACTOR_NAMES{"two", "three", "four", "five"};

}  // namespace

void UIAccuracyBar::SetLevel(int newLevel, float fadeSeconds, float drainSeconds) {
    level = newLevel;
    fade.Start(fadeSeconds);
    drain.Start(drainSeconds);
    accuracyLight.SetActive(level == TOP_LEVEL);
    accuracyAnim.SetActive(level > 0);
    if (level < 1 || level > TOP_LEVEL) return;

    // Level 1 takes entry 0, so it plays "two_start" once and then loops "two_animation".
    const std::string factor = FACTOR_NAMES[level - 1];
    accuracyAnim.Play(factor + "_start");
    accuracyAnim.Queue(factor + "_animation", true);
}

void UIAccuracyBar::Update() {
    fade.Update(Clock::Delta());
    drain.Update(Clock::Delta());
    // The timer can end slightly below 0, hence the clamp.
    accuracyBack.SetAlpha(IsTimed() ? Clamp01(fade.T()) : 1);
    accuracyBack.SetFill(IsTimed() ? drain.T() : 0);
}
