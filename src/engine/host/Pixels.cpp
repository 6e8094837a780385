#include "engine/host/Pixels.h"

#include "engine/base/Geometry.h"
#include "engine/host/Sdl.h"

namespace {

/// Reads pixels of three bytes, or of four with alpha.
template <int Bytes>
Pixels::Rgba Mean(const SDL_Surface& picture, Vec2i min, Vec2i max) {
    int r = 0, g = 0, b = 0, alpha = 0;
    for (int y = min.y; y < max.y; ++y) {
        const auto* pixel = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch + min.x * Bytes;
        for (int x = min.x; x < max.x; ++x, pixel += Bytes) {
            const int weight = Bytes == 4 ? pixel[Bytes - 1] : 255;
            r += pixel[0] * weight;
            g += pixel[1] * weight;
            b += pixel[2] * weight;
            alpha += weight;
        }
    }
    if (alpha == 0) return {};
    const auto channel = [alpha](int sum) { return static_cast<Uint8>((sum + alpha / 2) / alpha); };
    return {channel(r), channel(g), channel(b), static_cast<Uint8>(alpha / ((max.x - min.x) * (max.y - min.y)))};
}

}  // namespace

// Straight from the decoder's own format where possible: a full-size copy would cost more than the decoding.
Pixels Pixels::Reduce(SDL_Surface& picture, int factor) {
    const bool isRgb = picture.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&picture);
    if (!isRgb && picture.format->format != SDL_PIXELFORMAT_RGBA32) {
        const SurfacePtr converted(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
        return converted ? Reduce(*converted, factor) : Pixels();
    }
    Pixels reduced{(picture.w + factor - 1) / factor, (picture.h + factor - 1) / factor};
    reduced.data.reserve(static_cast<size_t>(reduced.width) * reduced.height);
    for (int y = 0; y < picture.h; y += factor) {
        for (int x = 0; x < picture.w; x += factor) {
            const Vec2i end{std::min(x + factor, picture.w), std::min(y + factor, picture.h)};
            reduced.data.push_back(isRgb ? Mean<3>(picture, {x, y}, end) : Mean<4>(picture, {x, y}, end));
        }
    }
    return reduced;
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
