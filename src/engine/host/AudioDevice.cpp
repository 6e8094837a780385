#include "engine/host/AudioDevice.h"

#include <SDL_mixer.h>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/host/Sdl.h"

namespace {

constexpr int MUSIC_VOICE = -1;
constexpr int CHANNELS = 32;
/// The lowest channels are kept for voices; one-shots share the rest.
constexpr int VOICE_CHANNELS = 8;
/// About 12 ms, so that a tap sounds at once.
constexpr int BUFFER_SAMPLES = 512;

int MixerVolume(float volume) {
    return RoundToInt(volume * MIX_MAX_VOLUME);
}

SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), Count(bytes));
}

}  // namespace

struct AudioDevice::State {
    std::unordered_map<std::string, SdlPtr<Mix_Chunk, Mix_FreeChunk>> chunks;
    /// The music streams from these bytes.
    std::string musicBytes;
    SdlPtr<Mix_Music, Mix_FreeMusic> music;
    int voiceCount = 0;

    Mix_Chunk* Chunk(const SoundClip& clip) {
        const auto [entry, isNew] = chunks.try_emplace(clip.address);
        if (!isNew) return entry->second.get();
        if (const auto bytes = Content::Instance().ReadBytes(clip.address)) {
            entry->second.reset(Mix_LoadWAV_RW(Stream(*bytes), SDL_TRUE));
            if (!entry->second) Log::Error("{}: {}", clip.address, Mix_GetError());
        }
        return entry->second.get();
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0)
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("playing without sound: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice() : state(std::make_unique<State>()) {
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(VOICE_CHANNELS);
}

AudioDevice::~AudioDevice() {
    state.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::AddVoice(bool isMusic) {
    return isMusic ? MUSIC_VOICE : state->voiceCount++ % VOICE_CHANNELS;
}

void AudioDevice::Play(int voice, const SoundClip& clip, bool loops, double fromSeconds) {
    if (voice != MUSIC_VOICE) {
        if (Mix_Chunk* chunk = state->Chunk(clip)) Mix_PlayChannel(voice, chunk, loops ? -1 : 0);
        return;
    }
    state->music.reset();
    state->musicBytes = Content::Instance().ReadBytes(clip.address).value_or("");
    if (state->musicBytes.empty()) return;
    state->music.reset(Mix_LoadMUS_RW(Stream(state->musicBytes), SDL_TRUE));
    constexpr int FADE_IN_MS = 300;
    if (!state->music || Mix_FadeInMusicPos(state->music.get(), loops ? -1 : 1, FADE_IN_MS, fromSeconds) != 0) {
        Log::Error("{}: {}", clip.address, Mix_GetError());
    }
}

void AudioDevice::Stop(int voice) {
    voice == MUSIC_VOICE ? Mix_HaltMusic() : Mix_HaltChannel(voice);
}

void AudioDevice::SetPaused(int voice, bool isPaused) {
    if (voice == MUSIC_VOICE) return isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    isPaused ? Mix_Pause(voice) : Mix_Resume(voice);
}

void AudioDevice::SetVolume(int voice, float volume) {
    voice == MUSIC_VOICE ? Mix_VolumeMusic(MixerVolume(volume)) : Mix_Volume(voice, MixerVolume(volume));
}

void AudioDevice::PlayOneShot(const SoundClip& clip, float volume) {
    Mix_Chunk* chunk = state->Chunk(clip);
    for (int channel = VOICE_CHANNELS; chunk && channel < CHANNELS; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
        return;
    }
}
