#pragma once

#include <cstdint>
#include <optional>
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

    /// From a PNG or JPEG file's bytes.
    static std::optional<Pixels> Decode(std::string_view bytes);

    /// Half as wide and high; clear pixels do not darken their neighbours.
    Pixels Halved() const;
    /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedEdges();
    void MakeGray();
    bool IsOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;
};
