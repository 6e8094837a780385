#pragma once

#include <string>

#include "engine/assets/AudioSource.h"
#include "engine/base/Service.h"

/// The one place where the game plays sound. A clip is named by its address; an empty one is silence.
class SfxPlayer : public Service<SfxPlayer> {
public:
    static constexpr const char* MUSIC_TOWER = "music/tower";

    SfxPlayer();

    AudioSource& MusicSource() { return musicSource; }
    AudioSource& SceneSource() { return sceneSource; }
    AudioSource& SoundSource() { return soundSource; }
    AudioSource& ExtraSource() { return extraSource; }

    /// The sound volume serves every source but the music.
    void SetVolumes(float sound, float music);

    void SetMusicMain(std::string clip) { musicMain = std::move(clip); }
    /// Does nothing for the clip already playing. The main music resumes where it was left; any other starts over.
    void PlayMusic(const std::string& clip);
    void PlayMusicMain() { PlayMusic(musicMain); }
    void PauseMusic() { musicSource.Pause(); }
    void UnpauseMusic() { musicSource.Unpause(); }

    void PlayScene(const std::string& clip);
    void PauseScene() { sceneSource.Pause(); }
    void UnpauseScene() { sceneSource.Unpause(); }

    /// Replaces whatever the events' channel plays.
    void PlayExtra(const std::string& clip, bool loop);

    /// Plays once, over whatever else plays.
    void PlaySound(const std::string& clip);
    /// The clear sound, which climbs with the accuracy level.
    void PlayMatch(int accuracyModifierIdx);
    void PlayShowPopup() { PlaySound("sfx/showPopup"); }
    void PlayShowChestPopup() { PlaySound("sfx/showChestPopup"); }
    void PlayClosePopup() { PlaySound("sfx/closePopup"); }
    void PlayLike() { PlaySound("sfx/like"); }
    void PlayClick() { PlaySound("sfx/buttonClick"); }
    void PlayCardActivate() { PlaySound("sfx/cardActivate"); }
    void PlayCardSwitch() { PlaySound("sfx/cardSwitch"); }
    void PlayCardClick() { PlaySound("sfx/cardClick"); }
    void PlayEnterArena() { PlaySound("sfx/enterArena"); }
    void PlayUpgradeHero() { PlaySound("sfx/upgradeHero"); }
    void PlayTabClick() { PlaySound("sfx/tabClick"); }
    void PlayPurchase() { PlaySound("sfx/purchase"); }
    void PlayLightSpinSlot() { PlaySound("sfx/lightSpinSlot"); }
    void PlayFireworks() { PlaySound("sfx/fireworks"); }
    void PlayWave() { PlaySound("sfx/wave"); }
    void PlayGoldSpent() { PlaySound("sfx/goldSpent"); }

private:
    AudioSource musicSource{AudioSource::Kind::MUSIC};
    AudioSource sceneSource;
    AudioSource soundSource;
    AudioSource extraSource;
    std::string musicMain;
    float mainMusicTime = 0;
};
