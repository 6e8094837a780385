/*
 * Keeps one skeleton address per effect for a board and plays them through its view. Load must
 * come first: until it has stored an address, Show does nothing and IsLasting is false, even while
 * the matching bonus runs. On a board that is not rendered nothing is stored, so both stay silent
 * there.
 */
#include "match/board/FieldEffects.h"

#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetsHandler.h"
#include "match/GamePlay.h"

void FieldEffects::Load(FieldEffect effect, const std::string& address) {
    if (!field.IsRendered()) return;
    addresses[effect] = address;
    Preload(address);
}

void FieldEffects::Preload(const std::string& address) {
    if (field.IsRendered() && !address.empty()) GamePlay::Instance().Assets().Add<SkeletonData>(address);
}

std::string FieldEffects::Address(FieldEffect effect) const {
    const auto entry = addresses.find(effect);
    return entry == addresses.end() ? std::string() : entry->second;
}

void FieldEffects::Show(FieldEffect effect) {
    if (const std::string address = Address(effect); !address.empty()) field.View().PlayBoardEffect(address);
}

bool FieldEffects::IsLasting(FieldEffect effect) const {
    if (!addresses.contains(effect)) return false;
    const Player& player = field.GetPlayer();
    switch (effect) {
        case FieldEffect::DATA_CRASH: return player.scoreBonus.IsRunning();
        case FieldEffect::IFRIT_GLOW:
        case FieldEffect::IFRIT_LINE: return field.GetActionFirewall().IsRunning();
        // The state is read from the opponent, whose running bonus is what marks this board.
        case FieldEffect::KASI_ENEMY: return player.enemy->stealBonus.IsRunning();
        case FieldEffect::MISTY_ENEMY: return player.DisableSkillActivatorCount() > 0;
        default: return false;
    }
}
