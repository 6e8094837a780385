/*
 * Times playback by the real clock and passes each change on to the audio device when there is
 * one, so position and end are computed here and not asked of the device. `Play` and `Unpause`
 * start a stretch of time at `resumedAt`; `Pause` folds it into `elapsedBefore`.
 */
#include "engine/assets/AudioSource.h"

#include <utility>

#include "engine/base/Clock.h"
#include "engine/host/AudioDevice.h"

namespace {

/// Null in a run without sound.
AudioDevice* Device() {
    return AudioDevice::Exists() ? &AudioDevice::Instance() : nullptr;
}

}  // namespace

AudioSource::AudioSource(Kind kind) : voice(Device() ? Device()->AddVoice(kind == Kind::MUSIC) : 0) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(Asset<SoundClip> newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float fraction) {
    volume = Clamp01(fraction);
    if (Device()) Device()->SetVolume(voice, volume);
}

void AudioSource::Play(float fromSeconds) {
    if (!clip) return;
    state = State::PLAYING;
    // A start at or past the end falls back to 0: second 12 of a 10 second clip plays from 0.
    elapsedBefore = fromSeconds < clip->seconds ? fromSeconds : 0;
    resumedAt = Clock::RealNow();
    if (Device()) Device()->Play(voice, *clip, loops, elapsedBefore);
}

void AudioSource::Stop() {
    if (std::exchange(state, State::STOPPED) != State::STOPPED && Device()) Device()->Stop(voice);
}

void AudioSource::Pause() {
    if (state != State::PLAYING) return;
    // Must come before the state changes, since `Elapsed` counts the running stretch only while
    // PLAYING.
    elapsedBefore = Elapsed();
    state = State::PAUSED;
    if (Device()) Device()->SetPaused(voice, true);
}

void AudioSource::Unpause() {
    if (state != State::PAUSED) return;
    state = State::PLAYING;
    resumedAt = Clock::RealNow();
    if (Device()) Device()->SetPaused(voice, false);
}

double AudioSource::Elapsed() const {
    return elapsedBefore + (state == State::PLAYING ? Clock::RealNow() - resumedAt : 0);
}

bool AudioSource::IsPlaying() const {
    // `clip` is set here: `Play` refuses a null one, and `SetClip` stops first.
    return state == State::PLAYING && (loops || Elapsed() < clip->seconds);
}

float AudioSource::Position() const {
    if (state == State::STOPPED || clip->seconds <= 0) return 0;
    // After 25 seconds of a 10 second clip this gives 5 when looping, else 10.
    return static_cast<float>(loops ? std::fmod(Elapsed(), clip->seconds) : std::min<double>(Elapsed(), clip->seconds));
}

void AudioSource::PlayOneShot(const Asset<SoundClip>& sound) {
    if (sound && Device()) Device()->PlayOneShot(*sound, volume);
}
