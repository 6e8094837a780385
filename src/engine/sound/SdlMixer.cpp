// The sound mixer's module, over SDL's mixer: see engine/sound/Mixer.h.
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sound/Mixer.h"

namespace {

// Channels 0 to 7 are the voices and 8 to 31 play one-shots, so at most 24 one-shots sound at
// once.
constexpr int CHANNELS = 32;
/// The lowest channels are kept for voices; one-shots share the rest.
constexpr int VOICE_CHANNELS = sound::Mixer::VOICES;
/// About 12 ms, so that a tap sounds at once.
constexpr int BUFFER_SAMPLES = 512;
constexpr int FADE_IN_MS = 300;

// SDL's mixer counts volume from 0 to 128, so 0.5 becomes 64. It takes a negative number as a
// query and sets nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The stream only points at `bytes` and copies nothing, so the string must stay alive and
// unchanged until the stream is closed.
SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct FreeMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

class SdlMixer final : public sound::Mixer {
public:
    explicit SdlMixer(const sound::Host& host) : host(host) {
        Mix_AllocateChannels(CHANNELS);
        Mix_ReserveChannels(VOICE_CHANNELS);
    }

    ~SdlMixer() override {
        // Playback ends first, then the clips are freed, and the device closes last. Left to the
        // members' own destructors, the clips would be freed after the mixer had closed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        chunks.clear();
        music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int voice, const SoundClip& clip, bool loops, double fromSeconds) override {
        if (voice != MUSIC_VOICE) {
            // The loop count differs by kind: for a channel 0 means play once, for music 1 does.
            // In both, -1 repeats without end.
            if (Mix_Chunk* chunk = Chunk(clip)) Mix_PlayChannel(voice, chunk, loops ? -1 : 0);
            return;
        }
        // The old music still streams from `musicBytes`, so it must be freed before that string is
        // replaced.
        music.reset();
        musicBytes = host.read(clip.address).value_or("");
        if (musicBytes.empty()) return;
        music.reset(Mix_LoadMUS_RW(Stream(musicBytes), SDL_TRUE));
        if (!music || Mix_FadeInMusicPos(music.get(), loops ? -1 : 1, FADE_IN_MS, fromSeconds) != 0)
            host.report(clip.address + ": " + Mix_GetError());
    }

    void Stop(int voice) override { voice == MUSIC_VOICE ? Mix_HaltMusic() : Mix_HaltChannel(voice); }

    void SetPaused(int voice, bool isPaused) override {
        if (voice == MUSIC_VOICE) return isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
        isPaused ? Mix_Pause(voice) : Mix_Resume(voice);
    }

    void SetVolume(int voice, float volume) override {
        voice == MUSIC_VOICE ? Mix_VolumeMusic(MixerVolume(volume)) : Mix_Volume(voice, MixerVolume(volume));
    }

    void PlayOneShot(const SoundClip& clip, float volume) override {
        Mix_Chunk* chunk = Chunk(clip);
        // Takes the lowest free one-shot channel; when all are busy the sound is dropped. A clip
        // that failed to load skips the loop.
        for (int channel = VOICE_CHANNELS; chunk && channel < CHANNELS; ++channel) {
            if (Mix_Playing(channel)) continue;
            // A channel keeps its last volume, so it is set anew for each shot.
            Mix_Volume(channel, MixerVolume(volume));
            Mix_PlayChannel(channel, chunk, 0);
            return;
        }
    }

    int Sounding() const override {
        const bool isMusicSounding = Mix_PlayingMusic() && !Mix_PausedMusic();
        // SDL counts a paused channel as playing. With three channels playing, one of them paused,
        // and music on, this gives 3 - 1 + 1 = 3.
        return Mix_Playing(-1) - Mix_Paused(-1) + (isMusicSounding ? 1 : 0);
    }

private:
    Mix_Chunk* Chunk(const SoundClip& clip) {
        // The entry is made before loading, so a clip that fails stays null and is read and
        // reported only once. Entries last as long as the mixer.
        const auto [entry, isNew] = chunks.try_emplace(clip.address);
        if (!isNew) return entry->second.get();
        if (const auto bytes = host.read(clip.address)) {
            // Decoding finishes within this call, so `bytes` may go afterwards.
            entry->second.reset(Mix_LoadWAV_RW(Stream(*bytes), SDL_TRUE));
            if (!entry->second) host.report(clip.address + ": " + Mix_GetError());
        }
        return entry->second.get();
    }

    sound::Host host;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
    /// The music streams from these bytes.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, FreeMusic> music;
};

}  // namespace

// C linkage keeps the exported name equal to `sound::OPEN`. The caller owns the mixer that is
// returned; a failed start undoes the audio subsystem and leaves the reason in `error`.
extern "C" sound::Mixer* ghostgrid_open_mixer(const sound::Host& host, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) return new SdlMixer(host);
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    error = SDL_GetError();
    return nullptr;
}
