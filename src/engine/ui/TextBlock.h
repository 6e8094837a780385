#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/host/FontFace.h"

struct Sprite;

struct TextStyle {
    enum class Align { LEFT, CENTER, RIGHT };

    FontFace face = FontFace::BODY;
    float size = 36;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.25f;
    Align align = Align::LEFT;
    bool wraps = false;
    bool isUpperCase = false;
};

/// A text as measured characters, broken into lines for some size and width.
class TextBlock {
public:
    static constexpr char32_t ELLIPSIS = U'…';
    /// The height of an inline sprite, in font sizes.
    static constexpr float SPRITE_SIZE = 1.2f;

    struct Character {
        char32_t code = 0;
        FontFace face = FontFace::BODY;
        std::optional<Color> color;
        /// Index into `Links`, or -1.
        int link = -1;
        const Sprite* sprite = nullptr;
        /// In font sizes, kerning included.
        float advance = 0;
    };

    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
        bool hasEllipsis = false;
    };

    TextBlock(const std::string& text, bool isMarkup, const TextStyle& style);

    /// The width at the style's size, without wrapping.
    float NaturalWidth() const;
    /// Breaks the lines at the largest size, down to `minSize`, at which they fit `room`; false if none does.
    bool Fit(Vec2 room, float minSize);
    /// Drops what lies outside `room` and marks the cut.
    void Ellipsize(Vec2 room);

    float FontSize() const { return size; }
    float LineHeight() const { return size * style.lineHeight; }
    int LinesIn(float height) const;
    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Line>& Lines() const { return lines; }
    const std::vector<std::string>& Links() const { return links; }

private:
    void Parse(const std::string& text, bool isMarkup);
    void Measure();
    std::vector<Line> Break(float fontSize, float width) const;

    TextStyle style;
    float size;
    std::vector<Character> characters;
    std::vector<Line> lines;
    std::vector<std::string> links;
};
