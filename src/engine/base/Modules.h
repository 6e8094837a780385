#pragma once

/// The modules that the program loads only when it first needs them, from lib/ghostgrid/ beside its bin/: what they
/// bring would cost every start some milliseconds. Each is loaded once and kept for the rest of the run, since what it
/// made may live as long. Any thread may ask.
namespace modules {

/// The HTTP client (see engine/http/Http.h), which only a remote backend and a download use.
inline constexpr char HTTP[] = "ghostgrid-http.so";
/// The sound mixer (see engine/sound/Mixer.h), which the loudspeakers open once a start's first frame is drawn.
inline constexpr char SOUND[] = "ghostgrid-sound.so";

/// The entry point of that name in the module, which is loaded first if need be. Throws std::runtime_error if either
/// cannot be found.
void* EntryPoint(const char* module, const char* name);

template <class Function>
Function Entry(const char* module, const char* name) {
    return reinterpret_cast<Function>(EntryPoint(module, name));
}

}  // namespace modules
