#pragma once

#include <cstdint>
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
