/*
 * Plays a hero's poses, sounds and hit effect. Init hands over the rig and the sound lists that
 * PlayMove and PlayAbility then use through Perform. One assets handler holds the sounds and the
 * hit effect's data, so Clear releases them together.
 */
#include "match/ui/HeroAvatar.h"

#include "core/definitions/HeroData.h"
#include "core/definitions/SkinData.h"
#include "core/services/SfxPlayer.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Random.h"

REGISTER_NODE(HeroAvatar);

namespace {

constexpr const char* IDLE = "idle";
constexpr const char* MOVE = "move";
constexpr const char* ABILITY = "ability";

}  // namespace

void HeroAvatar::Init(const HeroData& data, const SkinData& skin) {
    skeleton.SetData(data.skeleton);
    skeleton.SetSkin(skin.id);
    skeleton.Play(IDLE, true);
    enemyEffect.SetActive(false);

    moveSounds = data.attackSounds;
    abilitySounds = data.abilitySounds;
    for (const std::string& sound : moveSounds) assets.Add<SoundClip>(sound);
    for (const std::string& sound : abilitySounds) assets.Add<SoundClip>(sound);
}

void HeroAvatar::PlayMove() {
    // A move refused during an ability is silent too, as Perform also plays the sound.
    if (skeleton.CurrentAnimation() != ABILITY) Perform(MOVE, moveSounds);
}

void HeroAvatar::PlayAbility() {
    Perform(ABILITY, abilitySounds);
}

void HeroAvatar::Perform(const char* animation, const std::vector<std::string>& sounds) {
    skeleton.Play(animation);
    // Waits behind the one-shot animation, so the hero returns to its looping idle without a
    // timer.
    skeleton.Queue(IDLE, true);
    BringToFront();
    // An empty list leaves no index to draw, so such a hero acts without sound.
    if (!sounds.empty()) SfxPlayer::Instance().PlaySound(sounds[Random::Cosmetic().Range(0, Count(sounds))]);
}

void HeroAvatar::LoadEnemyEffect(const std::string& data, const std::string& skinId) {
    // The skin id is captured by value, because the callback may run after the caller's string is
    // gone.
    assets.Add<SkeletonData>(data, [this, skinId](const Asset<SkeletonData>& effect) {
        enemyEffect.SetData(effect);
        // An effect need not be drawn anew for every skin of its hero.
        enemyEffect.SetSkin(effect && effect->skins.contains(skinId) ? skinId : "base");
    });
}

void HeroAvatar::PlayEnemyEffect() {
    enemyEffect.SetActive(true);
    enemyEffect.Play("effect", false, [this] { enemyEffect.SetActive(false); });
}

void HeroAvatar::Clear() {
    assets.Clear();
    moveSounds.clear();
    abilitySounds.clear();
}
