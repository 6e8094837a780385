#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/base/Singleton.h"

/// The loudspeakers. The game reaches them through `AudioSource`, and is silent when there is no device.
class AudioDevice : public Singleton<AudioDevice> {
public:
    /// Null when the machine has no sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// A voice plays one clip at a time.
    int AddVoice(bool isMusic);
    /// Only the music voice can start in the middle.
    void Play(int voice, const SoundClip& clip, bool loops, double fromSeconds);
    void Stop(int voice);
    void SetPaused(int voice, bool isPaused);
    void SetVolume(int voice, float volume);
    void PlayOneShot(const SoundClip& clip, float volume);

private:
    struct State;

    AudioDevice();

    std::unique_ptr<State> state;
};
