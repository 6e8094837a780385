#pragma once

#include <memory>

#include <SDL.h>

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an SDL object, given the function that frees it. Only the host's source files include this header.
template <class T, auto Free>
using SdlPtr = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfacePtr = SdlPtr<SDL_Surface, SDL_FreeSurface>;
