#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"

/// The sound mixer is a module of its own, which `AudioDevice` loads once a start's first frame is drawn: SDL's mixer
/// and the decoders that it brings (MIDI, tracker music, JACK, GLib and more) cost every start some milliseconds
/// before anything is shown. This is what the module offers and what it needs of the program.
namespace sound {

/// The program's own functions, which the module calls, since it sees none of the program's symbols.
struct Host {
    /// A clip's file, by its address; empty if it cannot be read.
    std::optional<std::string> (*read)(const std::string& address);
    /// A clip that cannot be decoded or played.
    void (*report)(const std::string& message);
};

/// The loudspeakers, open while it lives. A voice plays one clip at a time; one-shots share channels of their own.
class Mixer {
public:
    static constexpr int MUSIC_VOICE = -1;
    /// The voices that sources take in turn; `MUSIC_VOICE` apart.
    static constexpr int VOICES = 8;

    virtual ~Mixer() = default;

    /// Only the music voice can start in the middle.
    virtual void Play(int voice, const SoundClip& clip, bool loops, double fromSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool isPaused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void PlayOneShot(const SoundClip& clip, float volume) = 0;
    /// How many voices and one-shots sound now, the music's included, and none that is paused.
    virtual int Sounding() const = 0;
};

/// Opens the loudspeakers; null, with `error` told, when the machine has no sound.
using Open = Mixer* (*)(const Host& host, std::string& error);
inline constexpr char OPEN[] = "ghostgrid_open_mixer";

}  // namespace sound
