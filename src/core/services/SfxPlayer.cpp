/*
 * Plays clips through four sources: looping music, a looping scene sound, one-shot sounds and an
 * extra channel. Callers pass addresses, which Load turns into clips just before they play.
 * PlayMusic also keeps the main music's position, so that it can go on from there after another
 * track.
 */
#include "core/services/SfxPlayer.h"

#include <algorithm>

#include "core/player/Settings.h"
#include "engine/assets/Content.h"
#include "engine/base/Format.h"

namespace {

constexpr int MATCH_SOUNDS = 5;

Asset<SoundClip> Load(const std::string& clip) {
    return clip.empty() ? nullptr : Content::Instance().Load<SoundClip>(clip);
}

void PlayOn(AudioSource& source, const std::string& clip, float fromSeconds = 0) {
    source.SetClip(Load(clip));
    source.Play(fromSeconds);
}

}  // namespace

SfxPlayer::SfxPlayer() {
    musicSource.SetLoop(true);
    sceneSource.SetLoop(true);
    const Settings defaults;
    SetVolumes(defaults.soundVolume, defaults.musicVolume);
}

void SfxPlayer::SetVolumes(float sound, float music) {
    musicSource.SetVolume(music);
    for (AudioSource* source : {&sceneSource, &soundSource, &extraSource}) source->SetVolume(sound);
}

void SfxPlayer::PlayMusic(const std::string& clip) {
    if (const auto& current = musicSource.Clip()) {
        if (current->address == clip) return;
        // Read before PlayOn puts in the new clip. Leaving the main music at 42 seconds, even for
        // silence, makes it start from 42 the next time.
        if (current->address == musicMain) mainMusicTime = musicSource.Position();
    }
    PlayOn(musicSource, clip, clip == musicMain ? mainMusicTime : 0);
}

void SfxPlayer::PlayScene(const std::string& clip) {
    PlayOn(sceneSource, clip);
}

void SfxPlayer::PlayExtra(const std::string& clip, bool loop) {
    extraSource.SetLoop(loop);
    PlayOn(extraSource, clip);
}

void SfxPlayer::PlaySound(const std::string& clip) {
    soundSource.PlayOneShot(Load(clip));
}

void SfxPlayer::PlayMatch(int accuracyModifierIdx) {
    // Levels past the last sound share it: index 7 plays sfx/match4.
    PlaySound(Format("sfx/match{}", std::clamp(accuracyModifierIdx, 0, MATCH_SOUNDS - 1)));
}
