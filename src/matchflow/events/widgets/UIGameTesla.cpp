/*
 * Shows the coil's charge as a looping animation with a looping hum. A new charge or a discharge
 * goes through Change, which plays its animation and sound once, and the end of that animation
 * calls Settle to start the loops of the charge now held.
 */
#include "matchflow/events/widgets/UIGameTesla.h"

#include "core/services/SfxPlayer.h"
#include "match/GamePlay.h"

REGISTER_NODE(UIGameTesla);

namespace {

struct Level {
    std::string animation;
    std::string hum;
    /// The sound of reaching the level.
    std::string rise;
};

/// By charge.
const Level LEVELS[] = {{"one", "sfx/electricHum", ""},
                        {"two", "sfx/electricHum2", "sfx/electricRise2"},
                        {"three", "sfx/electricHum3", "sfx/electricRise3"}};

/// By the hero's place in the hand.
constexpr const char* DISCHARGES[] = {"left", "center", "right"};
constexpr const char* DISCHARGE_AT_NOBODY = "fizzle";
constexpr const char* DISCHARGE_SOUND = "sfx/discharge";

}  // namespace

void UIGameTesla::Init() {
    mode->onDischarge.Resubscribe(*this, [this](const Hero* hero) { Activate(hero); });
    Settle(0);
}

void UIGameTesla::OnDisable() {
    // The hum loops, so nothing else would end it when the widget goes off.
    SfxPlayer::Instance().ExtraSource().Stop();
}

void UIGameTesla::Refresh(int count) {
    // Only 1 and 2 pass. Charge 0 is reached through Init and Activate, which settle there
    // themselves.
    if (count <= 0 || count >= std::ssize(LEVELS)) return;
    Change(LEVELS[count].animation + "_start", LEVELS[count].rise, count);
}

void UIGameTesla::Activate(const Hero* hero) {
    const std::vector<Hero*>& hand = GamePlay::Instance().Player1().Heroes();
    const auto place = std::ranges::find(hand, hero);
    // The place in the hand is the index, so the hand may hold three heroes at most. A hero who is
    // not in it gets the fizzle.
    Change(place == hand.end() ? DISCHARGE_AT_NOBODY : DISCHARGES[place - hand.begin()], DISCHARGE_SOUND, 0);
}

void UIGameTesla::Change(const std::string& animation, const std::string& sound, int charge) {
    SfxPlayer::Instance().PlayExtra(sound, false);
    anim.Play(animation, false, [this, charge] { Settle(charge); });
}

void UIGameTesla::Settle(int charge) {
    anim.Play(LEVELS[charge].animation, true);
    SfxPlayer::Instance().PlayExtra(LEVELS[charge].hum, true);
}
