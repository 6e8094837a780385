#pragma once

#include "engine/assets/Asset.h"

/// One voice of the game's sound. It keeps its own state and position, so it behaves the same without a device.
class AudioSource {
public:
    /// Only one source can be MUSIC: it streams its clip and can start anywhere in it.
    enum class Kind { MUSIC, SOUND };

    explicit AudioSource(Kind kind = Kind::SOUND);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const Asset<SoundClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(Asset<SoundClip> newClip);
    /// Takes effect at the next `Play`.
    void SetLoop(bool loop) { loops = loop; }
    float Volume() const { return volume; }
    void SetVolume(float fraction);

    void Play(float fromSeconds = 0);
    void Stop();
    void Pause();
    void Unpause();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

    /// Plays `sound` over whatever else is playing. Null plays nothing.
    void PlayOneShot(const Asset<SoundClip>& sound);

private:
    enum class State { STOPPED, PLAYING, PAUSED };

    double Elapsed() const;

    int voice;
    Asset<SoundClip> clip;
    bool loops = false;
    float volume = 1;
    State state = State::STOPPED;
    double elapsedBefore = 0;
    double resumedAt = 0;
};
