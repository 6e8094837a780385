#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Singleton.h"

namespace sound {
class Mixer;
}
struct SDL_Thread;

/// The loudspeakers. The game reaches them through `AudioSource`. They open only when asked, once a start's first
/// frame is drawn, with the mixer's module: until then, and without sound, what the voices are asked is kept, and once
/// open each voice plays what it would be playing by then, the music from where it would be.
class AudioDevice : public Singleton<AudioDevice> {
public:
    /// `seconds` is the clock that times what is kept until the loudspeakers open; the steady clock unless given.
    explicit AudioDevice(std::function<double()> seconds = {});
    ~AudioDevice();

    /// Loads the mixer's module and opens the loudspeakers on a thread of their own. Later calls do nothing.
    void BeginOpening();
    /// On the thread that plays, each frame: once the loudspeakers are open, hands them what the voices play.
    void Update();
    /// Whether they are open and playing what was asked.
    bool IsOpen() const { return mixer != nullptr; }
    /// How many voices and one-shots sound now, the music's included, and none that is paused. 0 until open.
    int Sounding() const;

    /// A voice plays one clip at a time.
    int AddVoice(bool isMusic);
    /// Only the music voice can start in the middle.
    void Play(int voice, const SoundClip& clip, bool loops, double fromSeconds);
    void Stop(int voice);
    void SetPaused(int voice, bool isPaused);
    void SetVolume(int voice, float volume);
    void PlayOneShot(const SoundClip& clip, float volume);

private:
    /// What a voice was last asked, while the loudspeakers are not open.
    struct Kept {
        std::optional<SoundClip> clip;
        bool loops = false;
        bool isPlaying = false;
        bool isPaused = false;
        /// Seconds into the clip when it was played or last resumed, and when that was, in seconds of the steady clock.
        double from = 0;
        double since = 0;
        std::optional<float> volume;
    };
    struct KeptOneShot {
        SoundClip clip;
        float volume = 1;
        double at = 0;
    };

    void HandOver();

    bool isOpeningBegun = false;
    SDL_Thread* openingThread = nullptr;
    std::promise<std::unique_ptr<sound::Mixer>> opened;
    std::future<std::unique_ptr<sound::Mixer>> opening;
    std::unique_ptr<sound::Mixer> mixer;
    std::map<int, Kept> kept;
    std::vector<KeptOneShot> keptOneShots;
    std::function<double()> seconds;
    int voiceCount = 0;
};
