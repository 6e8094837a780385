#include "engine/host/WholePng.h"

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <libdeflate.h>

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

[[noreturn]] void Damaged(const char* what) {
    throw std::runtime_error(std::string("a damaged PNG: ") + what);
}

/// A pixel's four channels, widened so that differences fit.
using Lanes [[gnu::vector_size(8)]] = std::int16_t;
using PixelBytes [[gnu::vector_size(4)]] = std::uint8_t;

Lanes Widen(const std::uint8_t* pixel) {
    PixelBytes bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

Lanes Absolute(Lanes lanes) {
    const Lanes negative = lanes < 0;
    return (lanes ^ negative) - negative;
}

Lanes Choose(Lanes mask, Lanes ifSet, Lanes otherwise) {
    return (mask & ifSet) | (~mask & otherwise);
}

/// Undoes the filter that predicts each byte by the neighbour nearest to left + up - upper left, the left one first
/// and then the one above where they are as near, as the format defines it. The four channels of a pixel are done
/// at once: each depends only on the pixel to its left.
void UnfilterPaeth(std::uint8_t* row, const std::uint8_t* above, int pixels) {
    Lanes left{};
    Lanes upLeft{};
    for (int i = 0; i < pixels; ++i, row += 4, above += 4) {
        const Lanes up = Widen(above);
        const Lanes toLeft = Absolute(up - upLeft);
        const Lanes toUp = Absolute(left - upLeft);
        const Lanes toUpLeft = Absolute(up - upLeft + left - upLeft);
        const Lanes nearest =
            Choose((toLeft <= toUp) & (toLeft <= toUpLeft), left, Choose(toUp <= toUpLeft, up, upLeft));
        left = (Widen(row) + nearest) & 0xff;
        const PixelBytes bytes = __builtin_convertvector(left, PixelBytes);
        std::memcpy(row, &bytes, sizeof bytes);
        upLeft = up;
    }
}

/// Undoes the filter that predicts each byte by the one above it, sixteen at once.
void UnfilterUp(std::uint8_t* row, const std::uint8_t* above, size_t bytes) {
    using Block [[gnu::vector_size(16)]] = std::uint8_t;
    size_t i = 0;
    for (; i + sizeof(Block) <= bytes; i += sizeof(Block)) {
        Block here;
        Block up;
        std::memcpy(&here, row + i, sizeof here);
        std::memcpy(&up, above + i, sizeof up);
        here += up;
        std::memcpy(row + i, &here, sizeof here);
    }
    for (; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
}

/// Undoes the filter that predicts each byte by the one to its left, four channels at once.
void UnfilterSub(std::uint8_t* row, int pixels) {
    PixelBytes left{};
    for (int i = 0; i < pixels; ++i, row += 4) {
        PixelBytes bytes;
        std::memcpy(&bytes, row, sizeof bytes);
        left += bytes;
        std::memcpy(row, &left, sizeof left);
    }
}

/// Undoes the filter that predicts each byte by the mean of the ones to its left and above, four channels at once.
void UnfilterAverage(std::uint8_t* row, const std::uint8_t* above, int pixels) {
    Lanes left{};
    for (int i = 0; i < pixels; ++i, row += 4, above += 4) {
        left = (Widen(row) + ((left + Widen(above)) >> 1)) & 0xff;
        const PixelBytes bytes = __builtin_convertvector(left, PixelBytes);
        std::memcpy(row, &bytes, sizeof bytes);
    }
}

}  // namespace

std::optional<WholePng> WholePng::Read(std::string_view file) {
    if (!file.starts_with(SIGNATURE)) throw std::runtime_error("not a PNG");
    file.remove_prefix(SIGNATURE.size());
    WholePng png;
    bool hasHeader = false;
    int dataChunks = 0;
    while (true) {
        if (file.size() < 12) Damaged("the file ends too soon");
        const std::uint32_t length = ReadBigEndian(file);
        if (length > file.size() - 12) Damaged("the file ends too soon");
        const std::string_view type = file.substr(4, 4);
        const std::string_view contents = file.substr(8, length);
        const auto* checked = reinterpret_cast<const std::uint8_t*>(file.data() + 4);
        if (libdeflate_crc32(0, checked, length + 4) != ReadBigEndian(file.substr(8 + length))) {
            Damaged("a chunk's check does not match");
        }
        file.remove_prefix(12 + length);

        if (!hasHeader) {
            if (type != "IHDR" || length != 13) Damaged("it does not begin with its header");
            hasHeader = true;
            const std::uint32_t width = ReadBigEndian(contents);
            const std::uint32_t height = ReadBigEndian(contents.substr(4));
            if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) Damaged("its size");
            png.width = static_cast<int>(width);
            png.height = static_cast<int>(height);
            // Eight bits of each channel, the one compression and filtering, and no interlacing.
            if (contents.substr(8) != std::string_view("\x08\x06\x00\x00\x00", 5)) return std::nullopt;
        } else if (type == "IDAT") {
            if (++dataChunks == 1) {
                png.firstData = contents;
            } else {
                if (dataChunks == 2) png.joined = png.firstData;
                png.joined += contents;
            }
        } else if (type == "IEND") {
            break;
        }
    }
    if (dataChunks == 0) Damaged("it has no data");
    return png;
}

void WholePng::Inflate(std::span<std::uint8_t> out) const {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater) throw std::runtime_error("out of memory");
    size_t written = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater.get(), Data().data(), Data().size(), out.data(), out.size(), &written);
    if (result != LIBDEFLATE_SUCCESS || written != InflatedSize()) Damaged("its data does not inflate");
}

void WholePng::Unfilter(std::uint8_t* filtered, const std::uint8_t* above) const {
    // The first row is filtered as though a row of zeros lay above it.
    static constexpr std::array<std::uint8_t, MAX_SIDE * 4> NOTHING_ABOVE{};
    if (!above) above = NOTHING_ABOVE.data();
    std::uint8_t* row = filtered + 1;
    switch (filtered[0]) {
        case 0: return;
        case 1: UnfilterSub(row, width); return;
        case 2: UnfilterUp(row, above, Stride()); return;
        case 3: UnfilterAverage(row, above, width); return;
        case 4: UnfilterPaeth(row, above, width); return;
        default: Damaged("a row's filter");
    }
}
