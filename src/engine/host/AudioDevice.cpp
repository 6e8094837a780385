#include "engine/host/AudioDevice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Modules.h"
#include "engine/host/Sdl.h"
#include "engine/sound/Mixer.h"

namespace {

using sound::Mixer;

/// A one-shot asked for before the loudspeakers opened still sounds if it is this recent, in seconds: a click that
/// comes later than that would answer nothing that the player still sees.
constexpr double ONE_SHOT_LATENESS = 0.25;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> ReadClip(const std::string& address) {
    return Content::Instance().ReadBytes(address);
}

void ReportClip(const std::string& message) {
    Log::Error("{}", message);
}

std::unique_ptr<Mixer> OpenMixer() {
    static constexpr sound::Host HOST{ReadClip, ReportClip};
    std::string error;
    try {
        if (Mixer* opened = modules::Entry<sound::Open>(modules::SOUND, sound::OPEN)(HOST, error))
            return std::unique_ptr<Mixer>(opened);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Log::Info("playing without sound: {}", error);
    return nullptr;
}

}  // namespace

AudioDevice::AudioDevice(std::function<double()> seconds) : seconds(seconds ? std::move(seconds) : SteadySeconds) {}

AudioDevice::~AudioDevice() {
    if (openingThread) SDL_WaitThread(openingThread, nullptr);
}

// The thread is safe beside the one that plays: SDL's hints are all set before the window is made, and nothing else
// starts or ends one of SDL's subsystems while the loudspeakers open. It is one of SDL's own, which frees what SDL
// keeps for each thread when it ends, as a thread of the standard library's would not.
void AudioDevice::BeginOpening() {
    if (std::exchange(isOpeningBegun, true)) return;
    opening = opened.get_future();
    openingThread = SDL_CreateThread(
        [](void* promise) {
            static_cast<std::promise<std::unique_ptr<Mixer>>*>(promise)->set_value(OpenMixer());
            return 0;
        },
        "loudspeakers", &opened);
    if (!openingThread) {
        Log::Info("playing without sound: {}", SDL_GetError());
        opening = {};
    }
}

void AudioDevice::Update() {
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    mixer = opening.get();
    SDL_WaitThread(std::exchange(openingThread, nullptr), nullptr);
    if (mixer) HandOver();
    kept.clear();
    keptOneShots.clear();
}

void AudioDevice::HandOver() {
    const double now = seconds();
    for (const auto& [voice, asked] : kept) {
        if (asked.volume) mixer->SetVolume(voice, *asked.volume);
        if (!asked.isPlaying || !asked.clip) continue;
        const double position = asked.from + (asked.isPaused ? 0 : now - asked.since);
        if (!asked.loops && position >= asked.clip->seconds) continue;
        mixer->Play(voice, *asked.clip, asked.loops,
                    asked.loops && asked.clip->seconds > 0 ? std::fmod(position, asked.clip->seconds) : position);
        if (asked.isPaused) mixer->SetPaused(voice, true);
    }
    for (const KeptOneShot& oneShot : keptOneShots) {
        if (now - oneShot.at <= ONE_SHOT_LATENESS) mixer->PlayOneShot(oneShot.clip, oneShot.volume);
    }
}

int AudioDevice::Sounding() const {
    return mixer ? mixer->Sounding() : 0;
}

int AudioDevice::AddVoice(bool isMusic) {
    return isMusic ? Mixer::MUSIC_VOICE : voiceCount++ % Mixer::VOICES;
}

void AudioDevice::Play(int voice, const SoundClip& clip, bool loops, double fromSeconds) {
    if (mixer) return mixer->Play(voice, clip, loops, fromSeconds);
    Kept& asked = kept[voice];
    asked.clip = clip;
    asked.loops = loops;
    asked.isPlaying = true;
    asked.isPaused = false;
    // Only the music can start in the middle.
    asked.from = voice == Mixer::MUSIC_VOICE ? fromSeconds : 0;
    asked.since = seconds();
}

void AudioDevice::Stop(int voice) {
    if (mixer) return mixer->Stop(voice);
    kept[voice].isPlaying = false;
}

void AudioDevice::SetPaused(int voice, bool isPaused) {
    if (mixer) return mixer->SetPaused(voice, isPaused);
    Kept& asked = kept[voice];
    if (!asked.isPlaying || asked.isPaused == isPaused) return;
    const double now = seconds();
    if (isPaused) asked.from += now - asked.since;
    asked.since = now;
    asked.isPaused = isPaused;
}

void AudioDevice::SetVolume(int voice, float volume) {
    if (mixer) return mixer->SetVolume(voice, volume);
    kept[voice].volume = volume;
}

void AudioDevice::PlayOneShot(const SoundClip& clip, float volume) {
    if (mixer) return mixer->PlayOneShot(clip, volume);
    const double now = seconds();
    std::erase_if(keptOneShots, [&](const KeptOneShot& oneShot) { return now - oneShot.at > ONE_SHOT_LATENESS; });
    keptOneShots.push_back({clip, volume, now});
}
