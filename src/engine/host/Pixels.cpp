#include "engine/host/Pixels.h"

#include <csetjmp>
#include <stdexcept>

#include <SDL_image.h>
#include <jpeglib.h>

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
    // One division instead of three; a double keeps the result that of integer division.
    const double reciprocal = 1.0 / alpha;
    const auto channel = [&](int sum) { return static_cast<Uint8>((sum + alpha / 2) * reciprocal); };
    return {channel(r), channel(g), channel(b), static_cast<Uint8>(alpha / ((max.x - min.x) * (max.y - min.y)))};
}

/// libjpeg reports an error by a jump, which must land in a frame that owns nothing.
struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};

    explicit JpegErrors(jpeg_decompress_struct& info) : jpeg_error_mgr() {
        info.err = jpeg_std_error(this);
        error_exit = [](j_common_ptr failed) {
            auto& errors = *static_cast<JpegErrors*>(failed->err);
            errors.format_message(failed, errors.message);
            std::longjmp(errors.jump, 1);
        };
        output_message = [](j_common_ptr) {};
    }
};

/// Returns the error, or null.
const char* DecodeJpeg(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view file,
                       const std::function<int(int)>& levelFor, Picture& picture) {
    if (setjmp(errors.jump)) return errors.message;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    picture.fullWidth = static_cast<int>(info.image_width);
    picture.level = std::clamp(levelFor(picture.fullWidth), 0, Picture::MAX_LEVEL);
    info.scale_denom = 1U << picture.level;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    Pixels& pixels = picture.pixels;
    pixels.width = static_cast<int>(info.output_width);
    pixels.height = static_cast<int>(info.output_height);
    pixels.data.resize(static_cast<size_t>(pixels.width) * pixels.height);
    while (info.output_scanline < info.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(&pixels.data[static_cast<size_t>(info.output_scanline) * pixels.width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return nullptr;
}

bool IsJpeg(std::string_view file) {
    return file.starts_with("\xff\xd8\xff");
}

}  // namespace

Picture Picture::Decode(std::string_view file, const std::function<int(int)>& levelFor) {
    Picture picture;
    if (IsJpeg(file)) {
        jpeg_decompress_struct info{};
        JpegErrors errors(info);
        jpeg_create_decompress(&info);
        const char* error = DecodeJpeg(info, errors, file, levelFor, picture);
        jpeg_destroy_decompress(&info);
        if (error) throw std::runtime_error(error);
        return picture;
    }
    const SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), Count(file)), SDL_TRUE));
    if (!surface) throw std::runtime_error(IMG_GetError());
    picture.fullWidth = surface->w;
    picture.level = std::clamp(levelFor(surface->w), 0, MAX_LEVEL);
    picture.pixels = Pixels::Reduce(*surface, 1 << picture.level);
    return picture;
}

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
