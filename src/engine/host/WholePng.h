#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A PNG of eight-bit red, green, blue and alpha that is not interlaced, the kind that the baker writes, read without
/// a PNG library: its data is inflated at once, several times faster than row by row, and its rows are unfiltered
/// in place. Any other PNG is left to the library.
class WholePng {
public:
    static constexpr int MAX_SIDE = 16384;

    /// Reads the chunks and checks them. Null when it is a PNG of another kind; throws std::runtime_error when it is
    /// damaged or no PNG. What it gives refers to the file, which must outlive it.
    static std::optional<WholePng> Read(std::string_view file);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Of a row in full, after its filter's byte.
    size_t Stride() const { return static_cast<size_t>(width) * 4; }
    /// What `Inflate` writes: each row with its filter's byte.
    size_t InflatedSize() const { return (Stride() + 1) * height; }

    /// Writes the filtered rows into `out`, of at least `InflatedSize` bytes. Throws std::runtime_error.
    void Inflate(std::span<std::uint8_t> out) const;
    /// Undoes the filter of one row in place, `filtered` beginning with its filter's byte; `above` is the row above
    /// unfiltered, or null for the first. Throws std::runtime_error for a filter that does not exist.
    void Unfilter(std::uint8_t* filtered, const std::uint8_t* above) const;

private:
    int width = 0;
    int height = 0;
    /// The data: its first chunk's contents, in the file, or all of them joined when there are several.
    std::string_view Data() const { return joined.empty() ? firstData : joined; }

    std::string_view firstData;
    std::string joined;
};
