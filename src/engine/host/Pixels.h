#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

/// A picture in memory, with straight alpha.
struct Pixels {
    struct Rgba {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedEdges();
    void MakeGray();
    bool IsOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;
};

/// A picture file's pixels, halved `level` times.
struct Picture {
    /// A JPEG can be reduced while it is decoded by up to eight times.
    static constexpr int MAX_LEVEL = 3;

    Pixels pixels;
    int level = 0;
    int fullWidth = 0;

    /// Decodes a PNG or a JPEG at the level that `levelFor` picks from its full size, `MAX_LEVEL` at most. Then, before
    /// any pixels are held, `beforeHolding` is told the most bytes that the decoding will hold, so that it may wait
    /// for room for them. Each pixel is the mean of a square, in which clear ones do not count for the colour; a JPEG
    /// is reduced while it is decoded, in a fraction of the time, and a PNG once its rows are inflated. Throws
    /// std::runtime_error when it is no picture.
    static Picture Decode(std::string_view file, const std::function<int(int fullWidth, int fullHeight)>& levelFor,
                          const std::function<void(size_t bytes)>& beforeHolding = {});
};
