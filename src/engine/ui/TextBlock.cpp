/*
 * Parses a string into characters once, then breaks them into lines for each size that is tried.
 * The constructor parses and measures; advances are kept in font sizes, so another size costs a
 * multiplication and no new measuring. `Fit` chooses the size and the lines, and `Ellipsize` cuts
 * those same lines, so `Fit` has to run first. Lines are index ranges into the characters, which
 * stay unchanged after construction.
 */
#include "engine/ui/TextBlock.h"

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/host/Fonts.h"
#include "engine/scene/Theme.h"

namespace {

constexpr float UNLIMITED = 1e9f;
/// Absorbs the rounding between measuring a text and fitting it into the room that it asked for.
constexpr float SLACK = 0.5f;
/// The part of a font size that a line's letters really need.
constexpr float INK_HEIGHT = 0.9f;
constexpr float SHRINK_STEP = 0.95f;

/// The tags that are open at some point of a text.
struct Markup {
    // Counts rather than flags, so in `<b><b>x</b>y</b>` the y is still bold.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    int link = -1;

    // The DISPLAY face ignores bold and italic tags. Other faces combine with them: a BOLD base
    // inside `<i>` gives BOLD_ITALIC.
    FontFace Face(FontFace base) const {
        if (base == FontFace::DISPLAY) return base;
        const bool isBold = bold > 0 || base == FontFace::BOLD || base == FontFace::BOLD_ITALIC;
        const bool isItalic = italic > 0 || base == FontFace::ITALIC || base == FontFace::BOLD_ITALIC;
        if (isBold) return isItalic ? FontFace::BOLD_ITALIC : FontFace::BOLD;
        return isItalic ? FontFace::ITALIC : FontFace::BODY;
    }

    /// False for what is no tag, and so is shown as it stands.
    bool Apply(std::string_view name, const std::string& value, std::vector<std::string>& links) {
        if (name == "b" || name == "/b") {
            bold += name == "b" ? 1 : -1;
        } else if (name == "i" || name == "/i") {
            italic += name == "i" ? 1 : -1;
        } else if (name == "color") {
            colors.push_back(ThemeColor(value));
        } else if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (name == "link") {
            // Taken before the push, so it is the index that the new id is about to get.
            link = Count(links);
            links.push_back(value);
        } else if (name == "/link") {
            link = -1;
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

TextBlock::TextBlock(const std::string& text, bool isMarkup, const TextStyle& style) : style(style), size(style.size) {
    Parse(text, isMarkup);
    Measure();
}

void TextBlock::Parse(const std::string& text, bool isMarkup) {
    const std::u32string codes = DecodeUtf8(text);
    Markup markup;
    for (size_t i = 0; i < codes.size(); ++i) {
        Character character{style.isUpperCase ? ToUpper(codes[i]) : codes[i], markup.Face(style.face)};
        // A '<' with no '>' after it is an ordinary character, as is every '<' of a literal text.
        if (const size_t end = isMarkup && codes[i] == '<' ? codes.find('>', i) : codes.npos; end != codes.npos) {
            std::string tag = EncodeUtf8(codes.substr(i + 1, end - i - 1));
            std::erase(tag, '"');
            const std::string name = tag.substr(0, tag.find('='));
            // The clamp keeps `substr` in range for a tag without '=': for "b" the start is 1
            // instead of 2, and the value is empty.
            const std::string value = tag.substr(std::min(name.size() + 1, tag.size()));
            if (name == "sprite") character.sprite = Content::Instance().FindSprite(value);
            const bool isApplied = markup.Apply(name, value, links);
            // `Apply` does not know "sprite", so that tag is skipped here but still goes on to add
            // one character, which carries the sprite. For an unknown tag `i` stays put: the '<'
            // is shown and the rest is read as plain text.
            if (isApplied || name == "sprite") i = end;
            if (isApplied) continue;
        }
        // The newline stays, because `Break` ends lines at it. A tab becomes a space, at which a
        // line can wrap.
        if (character.code < ' ' && character.code != '\n') character.code = ' ';
        if (!markup.colors.empty()) character.color = markup.colors.back();
        character.link = markup.link;
        characters.push_back(character);
    }
}

void TextBlock::Measure() {
    for (size_t i = 0; i < characters.size(); ++i) {
        Character& character = characters[i];
        // Kerning depends on the following character; the end of the text or of a line counts as a
        // space.
        const char32_t next =
            i + 1 < characters.size() && characters[i + 1].code != '\n' ? characters[i + 1].code : ' ';
        if (character.sprite) {
            // Keeps the sprite's proportions: one of 200 by 100 advances 1.2 * 200 / 100 = 2.4
            // font sizes.
            character.advance = SPRITE_SIZE * character.sprite->size.x / character.sprite->size.y;
        } else if (character.code != '\n') {
            character.advance = Fonts::Instance().Advance(character.face, character.code, next);
        }
    }
}

std::vector<TextBlock::Line> TextBlock::Break(float fontSize, float width) const {
    std::vector<Line> broken;
    Line line;
    Line atLastSpace;
    for (int i = 0; i < Count(characters); ++i) {
        const Character& character = characters[i];
        const float advance = character.advance * fontSize;
        // A snapshot of the line without this space, to return to if the next word does not fit.
        if (character.code == ' ') atLastSpace = line;
        // The last condition asks for a space within the current line. Without one, a word wider
        // than `width` stays whole and the line is too wide.
        const bool isFull = style.wraps && line.width + advance > width + SLACK && atLastSpace.end > line.begin;
        if (character.code == '\n' || isFull) {
            broken.push_back(character.code == '\n' ? line : atLastSpace);
            // Goes back to the newline or space that ended the line; the loop's increment then
            // skips it. With advances of 10 and a width of 35, "ab cd" overflows at 'c' (40), the
            // line {0, 2} is kept, and the next one begins at 3, the 'c'.
            i = broken.back().end;
            atLastSpace = line = {i + 1, i + 1};
        } else {
            line.end = i + 1;
            line.width += advance;
        }
    }
    // After a trailing newline this adds an empty line; an empty text has no lines at all.
    if (!characters.empty()) broken.push_back(line);
    return broken;
}

float TextBlock::NaturalWidth() const {
    float width = 0;
    for (const Line& line : Break(style.size, UNLIMITED)) width = std::max(width, line.width);
    return width;
}

int TextBlock::LinesIn(float height) const {
    return std::max(FloorToInt((height + SLACK - size * INK_HEIGHT) / LineHeight()) + 1, 0);
}

bool TextBlock::Fit(Vec2 room, float minSize) {
    // Starts from the style's size on every call, so a larger room lets the text grow back. From
    // 40 with a minimum of 37 it tries 40, 38 and 37. On failure the last size and lines stay in
    // place for the caller.
    for (size = style.size;; size = std::max(size * SHRINK_STEP, minSize)) {
        lines = Break(size, room.x);
        const bool fits = Count(lines) <= LinesIn(room.y) &&
                          std::ranges::all_of(lines, [&](const Line& line) { return line.width <= room.x + SLACK; });
        if (fits || size <= minSize) return fits;
    }
}

void TextBlock::Ellipsize(Vec2 room) {
    // Keeps one line even where the room has height for none.
    if (const int kept = std::max(LinesIn(room.y), 1); kept < Count(lines)) {
        lines.resize(kept);
        lines.back().hasEllipsis = true;
    }
    const float ellipsis = Fonts::Instance().Advance(style.face, ELLIPSIS, ' ') * size;
    for (Line& line : lines) {
        line.hasEllipsis = line.hasEllipsis || line.width > room.x + SLACK;
        if (!line.hasEllipsis) continue;
        // Makes room for the ellipsis first and then drops characters from the end; in a very
        // narrow room only the ellipsis is left.
        line.width += ellipsis;
        while (line.end > line.begin && line.width > room.x) line.width -= characters[--line.end].advance * size;
    }
}
