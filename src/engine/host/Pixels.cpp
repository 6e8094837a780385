#include "engine/host/Pixels.h"

#include <SDL_image.h>

#include "engine/base/Math.h"
#include "engine/host/Sdl.h"

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    const SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), Count(bytes)), SDL_TRUE));
    if (!loaded) return std::nullopt;
    // Blitted straight into place, which spares a large picture one more copy.
    Pixels pixels{loaded->w, loaded->h, std::vector<Rgba>(static_cast<size_t>(loaded->w) * loaded->h)};
    const SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                               pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return pixels;
}

Pixels Pixels::Halved() const {
    Pixels half{(width + 1) / 2, (height + 1) / 2};
    half.data.reserve(static_cast<size_t>(half.width) * half.height);
    for (int y = 0; y < height; y += 2) {
        const Rgba* upper = &data[y * width];
        const Rgba* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            const Rgba& p = upper[x];
            const Rgba& q = upper[right];
            const Rgba& r = lower[x];
            const Rgba& s = lower[right];
            const int alpha = p.a + q.a + r.a + s.a;
            const auto mix = [&](std::uint8_t Rgba::*channel) {
                if (alpha == 4 * 255)
                    return static_cast<std::uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
                const int sum = p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a;
                return static_cast<std::uint8_t>(alpha == 0 ? 0 : sum / alpha);
            };
            half.data.push_back({mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), static_cast<std::uint8_t>(alpha / 4)});
        }
    }
    return half;
}

void Pixels::BleedEdges() {
    const int count = Count(data);
    for (int i = 0; i < count; ++i) {
        if (data[i].a != 0) continue;
        for (const int step : {1, -1, width, -width, width + 1, width - 1, 1 - width, -1 - width}) {
            if (i + step < 0 || i + step >= count || data[i + step].a == 0) continue;
            data[i] = data[i + step];
            data[i].a = 0;
            break;
        }
    }
}

void Pixels::MakeGray() {
    for (Rgba& pixel : data) {
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 151 * pixel.g + 28 * pixel.b) / 256);
    }
}

bool Pixels::IsOpaque() const {
    return std::ranges::all_of(data, [](const Rgba& pixel) { return pixel.a == 255; });
}
