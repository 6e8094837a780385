#include "engine/host/Pixels.h"

#include <csetjmp>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>
#include <zstd.h>

#include "engine/base/Geometry.h"
#include "engine/host/WholePng.h"

namespace {

/// Smaller blocks come from malloc: their holes are soon filled again, and a block of the system's costs a call each
/// way.
constexpr size_t SYSTEM_BLOCK_BYTES = 16 * 1024;

/// Sums rows of pixels into squares of `factor` by `factor`, of which each becomes the mean pixel, in which clear ones
/// do not count for the colour. It keeps one row of sums, so the picture is never held whole. The baker stores what it
/// gives at each level beside every PNG, bled, and keeps that in a cache by the drawing's inputs alone: a change to
/// what it or `Pixels::BleedEdges` gives must raise the cache's `FORMAT_VERSION`, or the stored levels would differ
/// from the pictures reduced here.
class Reducer {
public:
    /// Of the pixels that it gives.
    static size_t BytesFor(int width, int height, int factor) {
        const auto reduced = [&](int length) { return static_cast<size_t>((length + factor - 1) / factor); };
        return reduced(width) * reduced(height) * sizeof(Pixels::Rgba);
    }

    Reducer(int width, int height, int factor)
        : factor(factor), fullWidth(width), fullHeight(height), sums(static_cast<size_t>(CeilDiv(width))) {
        reduced.width = Count(sums);
        reduced.height = CeilDiv(height);
        reduced.data.reserve(static_cast<size_t>(reduced.width) * reduced.height);
    }

    /// Takes the rows from the top down, of four bytes a pixel.
    void Add(const std::uint8_t* row) {
        for (int x = 0; Sum & sum : sums) {
            // Summed apart from the row's bytes, which could otherwise be the sums, so that these stay in registers.
            Sum total = sum;
            for (const int end = std::min(fullWidth, x + factor); x < end; ++x, row += 4) {
                const int weight = row[3];
                total.r += row[0] * weight;
                total.g += row[1] * weight;
                total.b += row[2] * weight;
                total.alpha += weight;
            }
            sum = total;
        }
        if (++rows % factor == 0 || rows == fullHeight) EmitRow();
    }

    Pixels Take() { return std::move(reduced); }

private:
    struct Sum {
        int r = 0, g = 0, b = 0, alpha = 0;
    };

    int CeilDiv(int length) const { return (length + factor - 1) / factor; }

    void EmitRow() {
        const int rowsInSquare = (rows - 1) % factor + 1;
        for (int x = 0; x < Count(sums); ++x) {
            const Sum sum = std::exchange(sums[x], {});
            const int pixels = (std::min(fullWidth, (x + 1) * factor) - x * factor) * rowsInSquare;
            if (sum.alpha == 0) {
                reduced.data.emplace_back();
                continue;
            }
            // One division instead of three; a double keeps the result that of integer division.
            const double reciprocal = 1.0 / sum.alpha;
            const int half = sum.alpha / 2;
            const auto channel = [&](int total) { return static_cast<std::uint8_t>((total + half) * reciprocal); };
            reduced.data.push_back(
                {channel(sum.r), channel(sum.g), channel(sum.b), static_cast<std::uint8_t>(sum.alpha / pixels)});
        }
    }

    int factor;
    int fullWidth;
    int fullHeight;
    int rows = 0;
    std::vector<Sum> sums;
    Pixels reduced;
};

/// The decoders report an error by a jump, which must land in a frame that owns nothing: each is decoded by a
/// function that holds only plain values, into objects that its caller owns.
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
                       const std::function<int(int, int)>& levelFor, const std::function<void(size_t)>& beforeHolding,
                       Picture& picture) {
    if (setjmp(errors.jump)) return errors.message;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    picture.fullWidth = static_cast<int>(info.image_width);
    picture.level = std::clamp(levelFor(picture.fullWidth, static_cast<int>(info.image_height)), 0, Picture::MAX_LEVEL);
    info.scale_denom = 1U << picture.level;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    Pixels& pixels = picture.pixels;
    pixels.width = static_cast<int>(info.output_width);
    pixels.height = static_cast<int>(info.output_height);
    if (beforeHolding) beforeHolding(Reducer::BytesFor(pixels.width, pixels.height, 1));
    pixels.HoldUnwritten(static_cast<size_t>(pixels.width) * pixels.height);
    while (info.output_scanline < info.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(&pixels.data[static_cast<size_t>(info.output_scanline) * pixels.width]);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    picture.hasNoAlpha = true;
    return nullptr;
}

struct PngReader {
    std::string_view rest;
    std::string message;
    std::vector<std::uint8_t> rows;
    std::optional<Reducer> reducer;
};

/// Returns the error, or null.
const char* DecodePng(png_struct* png, png_info* info, PngReader& reader, const std::function<int(int, int)>& levelFor,
                      const std::function<void(size_t)>& beforeHolding, Picture& picture) {
    if (setjmp(png_jmpbuf(png))) return reader.message.c_str();
    png_set_read_fn(png, &reader, [](png_struct* failed, png_byte* bytes, size_t count) {
        auto& from = *static_cast<PngReader*>(png_get_io_ptr(failed));
        if (from.rest.size() < count) png_error(failed, "the file ends too soon");
        std::copy_n(from.rest.data(), count, bytes);
        from.rest.remove_prefix(count);
    });
    png_read_info(png, info);
    // Whatever the file holds becomes eight bits of red, green, blue and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    picture.fullWidth = width;
    picture.level = std::clamp(levelFor(width, height), 0, Picture::MAX_LEVEL);
    // An interlaced picture is only complete after its last pass, so it is read whole.
    const size_t stride = static_cast<size_t>(width) * 4;
    if (beforeHolding) beforeHolding(Reducer::BytesFor(width, height, 1 << picture.level) + stride * height);
    reader.reducer.emplace(width, height, 1 << picture.level);
    reader.rows.resize(passes > 1 ? stride * height : stride);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = reader.rows.data() + (passes > 1 ? y * stride : 0);
            png_read_row(png, row, nullptr);
            if (pass == passes - 1) reader.reducer->Add(row);
        }
    }
    return nullptr;
}

/// Inflates the rows whole; at full size into the pixels themselves, each row moved to its place once it is
/// unfiltered, and else into a buffer whose rows are reduced as they are unfiltered.
Picture DecodeWholePng(const WholePng& png, const std::function<int(int, int)>& levelFor,
                       const std::function<void(size_t)>& beforeHolding) {
    Picture picture;
    const int width = png.Width();
    const int height = png.Height();
    picture.fullWidth = width;
    picture.level = std::clamp(levelFor(width, height), 0, Picture::MAX_LEVEL);
    const size_t stride = png.Stride();
    const size_t inflated = png.InflatedSize();
    if (picture.level > 0) {
        if (beforeHolding) beforeHolding(inflated + Reducer::BytesFor(width, height, 1 << picture.level));
        const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(inflated);
        png.Inflate({rows.get(), inflated});
        Reducer reducer(width, height, 1 << picture.level);
        const std::uint8_t* above = nullptr;
        for (int y = 0; y < height; ++y) {
            std::uint8_t* filtered = rows.get() + y * (stride + 1);
            png.Unfilter(filtered, above);
            reducer.Add(above = filtered + 1);
        }
        picture.pixels = reducer.Take();
        return picture;
    }

    if (beforeHolding) beforeHolding(inflated);
    Pixels& pixels = picture.pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.HoldUnwritten((inflated + sizeof(Pixels::Rgba) - 1) / sizeof(Pixels::Rgba));
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels.data.data());
    png.Inflate({bytes, inflated});
    const std::uint8_t* above = nullptr;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* filtered = bytes + y * (stride + 1);
        png.Unfilter(filtered, above);
        // Each row moves up by a byte more than the one above it, so it lands where nothing is left to read.
        std::uint8_t* row = bytes + y * stride;
        std::memmove(row, filtered + 1, stride);
        above = row;
    }
    pixels.data.resize(static_cast<size_t>(width) * height);
    // As when reduced: a clear pixel has no colour.
    for (Pixels::Rgba& pixel : pixels.data) {
        if (pixel.a == 0) pixel = {};
    }
    return picture;
}

bool IsJpeg(std::string_view file) {
    return file.starts_with("\xff\xd8\xff");
}

}  // namespace

Picture Picture::Decode(std::string_view file, const std::function<int(int, int)>& levelFor,
                        const std::function<void(size_t)>& beforeHolding) {
    Picture picture;
    if (IsJpeg(file)) {
        jpeg_decompress_struct info{};
        JpegErrors errors(info);
        jpeg_create_decompress(&info);
        const char* error = DecodeJpeg(info, errors, file, levelFor, beforeHolding, picture);
        jpeg_destroy_decompress(&info);
        if (error) throw std::runtime_error(error);
        return picture;
    }
    if (const std::optional<WholePng> png = WholePng::Read(file)) return DecodeWholePng(*png, levelFor, beforeHolding);
    PngReader reader{file};
    const auto fail = [](png_struct* png, const char* message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->message = message;
        png_longjmp(png, 1);
    };
    png_struct* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, fail, [](png_struct*, const char*) {});
    png_info* info = png ? png_create_info_struct(png) : nullptr;
    const char* error = info ? DecodePng(png, info, reader, levelFor, beforeHolding, picture) : "out of memory";
    png_destroy_read_struct(&png, &info, nullptr);
    if (error) throw std::runtime_error(error);
    picture.pixels = reader.reducer->Take();
    return picture;
}

Vec2i Picture::SizeAt(Vec2i fullSize, int level) {
    const int factor = 1 << level;
    return {(fullSize.x + factor - 1) / factor, (fullSize.y + factor - 1) / factor};
}

Picture Picture::DecodeLevel(std::string_view file, Vec2i fullSize, int level,
                             const std::function<void(size_t)>& beforeHolding) {
    if (level < 1 || level > MAX_LEVEL) throw std::runtime_error("no such level");
    Picture picture;
    picture.level = level;
    picture.fullWidth = fullSize.x;
    Pixels& pixels = picture.pixels;
    const Vec2i size = SizeAt(fullSize, level);
    const size_t bytes = static_cast<size_t>(size.x) * size.y * sizeof(Pixels::Rgba);
    if (ZSTD_getFrameContentSize(file.data(), file.size()) != bytes)
        throw std::runtime_error("not a copy of that size");
    if (beforeHolding) beforeHolding(bytes);
    pixels.width = size.x;
    pixels.height = size.y;
    pixels.HoldUnwritten(static_cast<size_t>(size.x) * size.y);
    const size_t written = ZSTD_decompress(pixels.data.data(), bytes, file.data(), file.size());
    if (ZSTD_isError(written) || written != bytes) throw std::runtime_error("a damaged copy");
    picture.isBled = true;
    return picture;
}

void* TakeFromSystem(size_t bytes) {
    if (bytes < SYSTEM_BLOCK_BYTES) return ::operator new(bytes);
    // Each block holds a picture that is written whole as soon as it is taken: its pages are mapped all at once, in a
    // fraction of the time that a fault on each one's first touch takes.
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void GiveToSystem(void* block, size_t bytes) noexcept {
    bytes < SYSTEM_BLOCK_BYTES ? ::operator delete(block) : static_cast<void>(munmap(block, bytes));
}

void Pixels::HoldUnwritten(size_t count) {
    // A range of a known length is held at once, each of its pixels constructed by the allocator, which leaves it.
    struct Unwrittens {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Unwritten;
        using difference_type = std::ptrdiff_t;
        using pointer = const Unwritten*;
        using reference = Unwritten;

        Unwritten operator*() const { return {}; }
        Unwrittens& operator++() {
            ++at;
            return *this;
        }
        Unwrittens operator++(int) { return {at++}; }
        bool operator==(const Unwrittens&) const = default;

        size_t at = 0;
    };
    data = decltype(data)(Unwrittens{0}, Unwrittens{count});
}

void Pixels::BleedEdges() {
    const int count = Count(data);
    // Most clear pixels of an atlas lie far from any visible one: marks those that have a visible neighbour, by
    // the same steps as below, first along the rows and then up and down.
    std::vector<std::uint8_t> beside(data.size() + 2 * width);
    std::uint8_t* const along = beside.data() + width;
    const auto isVisible = [&](int i) { return i >= 0 && i < count && data[i].a != 0; };
    for (int i = 0, left = 0, here = isVisible(0); i < count; ++i) {
        const int right = isVisible(i + 1);
        along[i] = static_cast<std::uint8_t>(left | here | right);
        left = std::exchange(here, right);
    }
    const auto isNear = [&](int i) { return (along[i - width] | along[i] | along[i + width]) != 0; };
    for (int i = 0; i < count; ++i) {
        if (data[i].a != 0 || !isNear(i)) continue;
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

Rect Pixels::OpaqueMiddle() const {
    // A filtered pixel next to one that is not opaque is not opaque either, so a rectangle keeps a pixel off any.
    constexpr int MARGIN = 1;
    // Rows tried: from all of those with an opaque middle to fewer by this share of them each time.
    constexpr int ROW_STEPS = 32;
    const Vec2i middle{width / 2, height / 2};
    const auto isOpaque = [&](int x, int y) { return data[static_cast<size_t>(y) * width + x].a == 255; };
    // Each row's run of opaque pixels through the middle column, as [left, right).
    const auto runAt = [&](int y) {
        std::pair run{middle.x, middle.x};
        if (!isOpaque(middle.x, y)) return run;
        while (run.first > 0 && isOpaque(run.first - 1, y)) --run.first;
        while (run.second < width && isOpaque(run.second, y)) ++run.second;
        return run;
    };
    if (width <= 2 * MARGIN || height <= 2 * MARGIN || !isOpaque(middle.x, middle.y)) return {};
    std::vector<std::pair<int, int>> runs(static_cast<size_t>(height));
    int top = middle.y;
    int bottom = middle.y + 1;
    runs[middle.y] = runAt(middle.y);
    const auto isRun = [](const std::pair<int, int>& run) { return run.second > run.first; };
    for (; top > 0 && isRun(runs[top - 1] = runAt(top - 1)); --top) {
    }
    for (; bottom < height && isRun(runs[bottom] = runAt(bottom)); ++bottom) {
    }

    Rect best;
    const int step = std::max(1, (bottom - top) / ROW_STEPS);
    for (int inset = 0; bottom - top - 2 * inset > 2 * MARGIN; inset += step) {
        int left = 0;
        int right = width;
        for (int y = top + inset; y < bottom - inset; ++y) {
            left = std::max(left, runs[y].first);
            right = std::min(right, runs[y].second);
        }
        const Rect found =
            Rect::Between({static_cast<float>(left + MARGIN), static_cast<float>(top + inset + MARGIN)},
                          {static_cast<float>(right - MARGIN), static_cast<float>(bottom - inset - MARGIN)});
        if (!found.IsEmpty() && found.size.x * found.size.y > best.size.x * best.size.y) best = found;
    }
    const auto fraction = [&](Vec2 pixels) {
        return Vec2{pixels.x / static_cast<float>(width), pixels.y / static_cast<float>(height)};
    };
    return {fraction(best.min), fraction(best.size)};
}
