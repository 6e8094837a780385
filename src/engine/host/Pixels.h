#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

struct SDL_Surface;

/// A picture in memory, with straight alpha.
struct Pixels {
    struct Rgba {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    /// Each pixel is the mean of a square of `factor` by `factor`, in which clear ones do not count for the colour.
    static Pixels Reduce(SDL_Surface& picture, int factor);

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

    /// Decodes a PNG or a JPEG at the level that `levelFor` picks from its full width, `MAX_LEVEL` at most. A JPEG is
    /// reduced while it is decoded, in a fraction of the time. Throws std::runtime_error when it is no picture.
    static Picture Decode(std::string_view file, const std::function<int(int fullWidth)>& levelFor);
};
