#include "bake/art/Image.h"

#include <algorithm>
#include <memory>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zstd.h>

#include "bake/Expression.h"
#include "engine/host/Pixels.h"

namespace bake {
namespace {

constexpr int LARGEST_SIDE = 8192;
constexpr size_t LARGE_AREA = 200'000;
constexpr int CHANNELS = 4;
constexpr uint32_t OPAQUE = 255;
/// Of zstd, for a picture's reduced copies: higher levels pack them a few percent better and take several times as
/// long, and unpacking takes the same time.
constexpr int LEVELS_PACKING = 9;

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

uint32_t Alpha(uint32_t pixel) {
    return pixel >> 24;
}

void ThrowIfFailed(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    if (error) throw std::runtime_error(Split(error->message, "\n").at(0));
}

/// Lets a pixel repeat its left neighbour's colour where that cannot be seen, as in the faint parts of a glow, where
/// undoing the premultiplication leaves noise. PNG packs the longer runs much better.
void LengthenRuns(std::vector<uint8_t>& rgba) {
    constexpr int UNSEEN = 2 * OPAQUE;
    for (size_t i = CHANNELS; i + CHANNELS < rgba.size(); i += CHANNELS) {
        uint8_t* pixel = &rgba[i];
        // A flat area is a run already, and would show even the faintest streak.
        if (std::equal(pixel, pixel + 3, pixel + CHANNELS)) continue;
        const uint8_t* left = pixel - CHANNELS;
        const int change =
            std::max({std::abs(pixel[0] - left[0]), std::abs(pixel[1] - left[1]), std::abs(pixel[2] - left[2])});
        if (pixel[3] > 0 && left[3] > 0 && change * pixel[3] <= UNSEEN) std::copy_n(left, 3, pixel);
    }
}

/// Tells whether it was written. libpng reports an error by a jump, which must land in a frame that owns nothing.
bool WritePng(png_struct* png, png_info* info, png_byte** rows, int width, int height, std::string& file) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(
        png, &file,
        [](png_struct* to, png_byte* bytes, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Each row predicted from its left or upper neighbours, or not at all, whichever packs it best, but never from the
    // nearest of three: that packs a little better and takes the game several times as long to undo.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_AVG);
    png_set_compression_level(png, 7);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

std::string EncodePng(std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<png_byte*> rows;
    rows.reserve(height);
    for (int y = 0; y < height; ++y) rows.push_back(&rgba[static_cast<size_t>(y) * width * CHANNELS]);
    std::string file;
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png ? png_create_info_struct(png) : nullptr;
    const bool isWritten = info && WritePng(png, info, rows.data(), width, height, file);
    png_destroy_write_struct(&png, &info);
    if (!isWritten) throw std::runtime_error("cannot write a PNG");
    return file;
}

std::string Encode(std::vector<uint8_t> rgba, int width, int height, bool asJpeg) {
    if (!asJpeg) {
        LengthenRuns(rgba);
        return EncodePng(rgba, width, height);
    }
    const Owned<GdkPixbuf, g_object_unref> pixbuf(gdk_pixbuf_new_from_data(
        rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, width, height, width * CHANNELS, nullptr, nullptr));
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", &error, "quality", "90", nullptr);
    const Owned<gchar, g_free> owned(buffer);
    ThrowIfFailed(error);
    return {buffer, size};
}

/// Beside a PNG, the pixels that the game gives at each level, reduced by its own decoder from the file itself and
/// their edges bled, as `Picture::DecodeLevel` reads them: so a smaller window inflates only what it shows, and bleeds
/// nothing. A JPEG is reduced while it is decoded, in a fraction of the time, and its copies are larger than the file:
/// only those that a start shows have them, which are then read in a quarter of the time that decoding takes.
void AddLevels(Asset& sprite, int width, int height) {
    const Owned<ZSTD_CCtx, ZSTD_freeCCtx> packer(ZSTD_createCCtx());
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, LEVELS_PACKING);
    // With a check of each copy's pixels, which the game reads in place where it was installed with it.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    // The catalog's one string: the picture's size and each copy's bytes, the finest first.
    std::string levels = std::to_string(width) + ' ' + std::to_string(height);
    for (int level = 1; level <= Picture::MAX_LEVEL; ++level) {
        Pixels pixels = Picture::Decode(sprite.bytes, [&](int, int) { return level; }).pixels;
        pixels.BleedEdges();
        const size_t bytes = pixels.data.size() * sizeof(Pixels::Rgba);
        std::string packed(ZSTD_compressBound(bytes), '\0');
        const size_t size = ZSTD_compress2(packer.get(), packed.data(), packed.size(), pixels.data.data(), bytes);
        if (ZSTD_isError(size)) throw std::runtime_error("cannot pack a reduced copy");
        sprite.levels.append(packed, 0, size);
        levels += ' ' + std::to_string(size);
    }
    sprite.details["levels"] = levels;
}

}  // namespace

Image::Image(int columns, int rows) : width(columns), height(rows) {
    if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
    }
    pixels.resize(static_cast<size_t>(width) * height);
}

Image Image::Render(const std::string& elements, const Box& view, int width, int height) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "preserveAspectRatio='none' viewBox='" +
        view.Text() + "'>" + elements + "</svg>";
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    ThrowIfFailed(error);

    Image image(width, height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * CHANNELS));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error);
    ThrowIfFailed(error);
    cairo_surface_flush(surface.get());
    return image;
}

PixelBox Image::VisibleBox() const {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    const std::vector<uint32_t> clearRow(width);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = &pixels[static_cast<size_t>(y) * width];
        if (std::equal(row, row + width, clearRow.data())) continue;
        top = std::min(top, y);
        bottom = y + 1;
        int first = 0;
        while (first < left && row[first] == 0) ++first;
        int end = width;
        while (end > right && row[end - 1] == 0) --end;
        left = first;
        right = end;
    }
    return bottom == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

Image Image::Crop(const PixelBox& box) const {
    Image part(box.width, box.height);
    part.Paste(*this, -box.x, -box.y);
    return part;
}

void Image::Paste(const Image& other, int left, int top) {
    const int first = std::max(left, 0);
    const int count = std::min(left + other.width, width) - first;
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        std::copy_n(&other.pixels[(y - top) * other.width + first - left], count, &pixels[y * width + first]);
    }
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return Alpha(pixel) == OPAQUE; });
}

bool Image::IsLarge() const {
    return pixels.size() >= LARGE_AREA;
}

Asset Image::ToSprite(std::string address, double unitsWide, double unitsHigh, bool isLevelled) const {
    const bool asJpeg = IsLarge() && IsOpaque();
    Asset sprite{std::move(address),
                 {{"type", "sprite"}, {"width", Number(unitsWide)}, {"height", Number(unitsHigh)}},
                 asJpeg ? ".jpg" : ".png",
                 Encode(StraightRgba(), width, height, asJpeg)};
    if (!asJpeg || isLevelled) AddLevels(sprite, width, height);
    return sprite;
}

uint32_t Image::At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[y * width + x];
}

uint32_t Image::VisibleNeighbour(int x, int y) const {
    // Alpha is the highest byte, so the largest pixel is the most opaque.
    return std::max({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)});
}

std::vector<uint8_t> Image::StraightRgba() const {
    std::vector<uint8_t> rgba(pixels.size() * CHANNELS);
    const uint32_t* pixel = pixels.data();
    uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel, out += CHANNELS) {
            // A clear pixel takes its neighbour's colour, or filtering would blend black into every edge.
            const uint32_t colour = *pixel != 0 ? *pixel : VisibleNeighbour(x, y);
            const uint32_t alpha = Alpha(colour);
            if (alpha == 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] = (((colour >> (16 - 8 * channel)) & OPAQUE) * OPAQUE + alpha / 2) / alpha;
            }
            out[3] = Alpha(*pixel);
        }
    }
    return rgba;
}

}  // namespace bake
