/*
 * Fits marked-up or literal text into the node's box and draws it glyph by glyph. Text is either
 * set directly or composed by `source`, which runs again when the language changes; both ways end
 * in `Assign`. Any change goes through `Restyle`, which drops the laid-out `block`, and `Block`
 * builds it again when the layout asks. Drawing and link taps both walk it through
 * `VisitCharacters`. That method and `LinesPerPage` read `block` directly, so it must exist before
 * they are called.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/host/Fonts.h"
#include "engine/scene/Painter.h"

namespace {

/// Unless told otherwise a text shrinks to this share of its size, but never below what can be read.
constexpr float DEFAULT_SHRINK = 0.55f;
constexpr float READABLE_SIZE = 26;
/// The height of a capital, in font sizes. Lines are centred on their capitals.
constexpr float CAP_HEIGHT = 0.727f;

}  // namespace

void Text::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("font", style.face, {"body", "bold", "italic", "boldItalic", "display"});
    attributes("fontSize", style.size);
    attributes("minFontSize", minFontSize);
    attributes("lineHeight", style.lineHeight);
    attributes("textAlign", style.align, {"left", "center", "right"});
    attributes("valign", verticalAlign, {"top", "middle", "bottom"});
    attributes("wrap", style.wraps);
    attributes("upper", style.isUpperCase);
    attributes("overflow", overflow, {"error", "visible", "ellipsis", "pages"});
    attributes("outline", outline);
    attributes("outlineColor", outlineColor);
    attributes("shadow", shadow);
    attributes("gradient", gradient);
    if (std::string value; attributes("text", value)) SetText(value);
    // Read after `text`, so a key that is given wins over it.
    if (std::string key; attributes("key", key) && !key.empty()) SetKey(key);
    // Setting an unchanged text does not restyle, yet the style attributes above may have changed.
    Restyle();
}

void Text::SetText(std::string markup) {
    // Without this, the next change of language would overwrite the new text.
    source = nullptr;
    Assign(std::move(markup), false);
}

void Text::SetLiteral(std::string plain) {
    source = nullptr;
    Assign(std::move(plain), true);
}

void Text::SetKey(std::string textKey) {
    SetSource([key = std::move(textKey)] { return Tr(key); });
}

void Text::SetSource(std::function<std::string()> compose) {
    source = std::move(compose);
    const auto refresh = [this] {
        // Until a language is set the source is not run; the subscription fills in the text later.
        // The listener looks up `source` each time, so one subscription serves every later source
        // and does nothing once a fixed text has cleared it.
        if (source && !TextTable::Instance().Language().empty()) Assign(source(), false);
    };
    if (!std::exchange(followsLanguage, true)) TextTable::Instance().onLanguageChange.Subscribe(*this, refresh);
    refresh();
}

void Text::Assign(std::string newText, bool literal) {
    if (newText == text && literal == isLiteral) return;
    text = std::move(newText);
    isLiteral = literal;
    if (!isLiteral && text.find("<link=") != text.npos) SetRaycastTarget(true);
    Restyle();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style.size, size) != size) Restyle();
}

void Text::Restyle() {
    block.reset();
    // Changed text or style may overflow anew, so it may be reported again.
    isOverflowReported = false;
    InvalidateLayout();
}

TextBlock& Text::Block() {
    if (!block) block.emplace(text, !isLiteral, style);
    return *block;
}

float Text::MinFontSize() const {
    if (overflow == Overflow::PAGES || overflow == Overflow::VISIBLE) return style.size;
    // By default size 100 may shrink to 55, and size 40 to 26 rather than 22. A text of size 20
    // stays at 20, since the smallest size never exceeds the set one.
    return std::min(minFontSize > 0 ? minFontSize : std::max(style.size * DEFAULT_SHRINK, READABLE_SIZE), style.size);
}

float Text::NaturalSize(int axis) {
    const float padding = GetFlow().padding.Total()[axis];
    if (axis == 0) return Block().NaturalWidth() + padding;
    // The height follows from how the lines wrap, so the width must have been placed before. An
    // empty text still takes up one line.
    Block().Fit({TextRect().size.x, Box::UNLIMITED}, MinFontSize());
    return static_cast<float>(std::max(Count(block->Lines()), 1)) * block->LineHeight() + padding;
}

void Text::OnLayout() {
    const Vec2 room = TextRect().size;
    const bool fits = Block().Fit(room, MinFontSize());
    // Literal text that does not fit is cut with an ellipsis even under `ERROR`; only marked-up
    // text counts as overflowing.
    const bool isCut = overflow == Overflow::ELLIPSIS || (isLiteral && overflow == Overflow::ERROR);
    if (!fits && isCut) block->Ellipsize(room);
    isOverflowing = !fits && !isCut && overflow == Overflow::ERROR;
}

// Reported a frame late, so that a size which code measured and then changed does not count.
void Text::Update() {
    if (!isOverflowing || isOverflowReported) return;
    // The layout is brought up to date and the flag tested again, so an overflow that has gone by
    // now stays unreported.
    RebuildLayout();
    if (!isOverflowing) return;
    isOverflowReported = true;
    const Vec2 room = TextRect().size;
    Log::Error("{}: \"{}\" overflows its box of {:.0f} x {:.0f}", Origin(), text.substr(0, 60), room.x, room.y);
}

int Text::LinesPerPage() const {
    const int lines = overflow == Overflow::PAGES ? block->LinesIn(TextRect().size.y) : Count(block->Lines());
    // At least 1, since `PageCount` divides by it.
    return std::max(lines, 1);
}

int Text::PageCount() {
    RebuildLayout();
    // Rounds up: 7 lines at 3 a page are (7 + 2) / 3 = 3 pages.
    return std::max((Count(Block().Lines()) + LinesPerPage() - 1) / LinesPerPage(), 1);
}

int Text::CharacterCount() {
    return Count(Block().Characters());
}

void Text::VisitCharacters(const CharacterVisitor& visit) const {
    const Rect rect = TextRect();
    const auto& lines = block->Lines();
    const int first = std::max(page, 0) * LinesPerPage();
    const int count = std::min(Count(lines) - first, LinesPerPage());
    const float spare = rect.size.y - static_cast<float>(count) * block->LineHeight();
    // An alignment value of 0 takes none of the spare height, 1 takes half and 2 all of it. Line
    // alignment below works the same way with the width.
    float top = rect.Max().y - spare * static_cast<float>(verticalAlign) / 2;
    for (int row = first; row < first + count; ++row, top -= block->LineHeight()) {
        const TextBlock::Line& line = lines[row];
        // The pen stands on the baseline. With a line height of 50 and a font size of 40 it lies
        // 39.5 below the line's top, which leaves about 10.5 above and below the capitals.
        Vec2 pen{rect.min.x + (rect.size.x - line.width) * static_cast<float>(style.align) / 2,
                 top - (block->LineHeight() + block->FontSize() * CAP_HEIGHT) / 2};
        for (int i = line.begin; i < line.end; ++i) {
            // A negative number shows everything. The index counts from the start of the whole
            // text, not of the page.
            if (visibleCharacters >= 0 && i >= visibleCharacters) return;
            visit(block->Characters()[i], pen);
            pen.x += block->Characters()[i].advance * block->FontSize();
        }
        if (line.hasEllipsis) visit({TextBlock::ELLIPSIS, style.face}, pen);
    }
}

bool Text::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = CanvasToLocal(event.position);
    // Asking through `Block` also makes sure that the block exists for the visit below.
    const float size = Block().FontSize();
    int link = -1;
    VisitCharacters([&](const TextBlock::Character& character, Vec2 pen) {
        // The area reaches from half a font size below the baseline to 1.25 above it, so at size
        // 40 it is 70 high and easier to hit than the letters.
        const Rect area{pen - Vec2{0, size / 2}, {character.advance * size, size * 1.75f}};
        if (character.link >= 0 && area.Contains(point)) link = character.link;
    });
    if (link >= 0) onLinkClick(std::string(block->Links()[link]));
    return link >= 0;
}

void Text::Draw(Painter& painter) {
    if (!block || text.empty()) return;
    const float size = block->FontSize();
    // An outline keeps its proportion when the text shrinks.
    const float shrink = size / style.size;
    const float pixelsPerUnit = Fonts::Instance().RasterScale(painter.PixelsPerUnit());
    const Transform& transform = painter.state.transform;
    // Snapping makes sense only when the text is not rotated and one raster pixel is exactly one
    // screen pixel.
    const bool isPixelAligned = transform.xAxis.y == 0 && transform.yAxis.y == -pixelsPerUnit;

    // Draws one pass over the glyphs. They are rasterized in pixels and scaled back to the node's
    // units, with outline and drop shrinking along with the text.
    const auto drawGlyphs = [&](float thickness, float drop, auto colorOf) {
        VisitCharacters([&](const TextBlock::Character& character, Vec2 pen) {
            if (character.sprite || character.code == ' ') return;
            const Glyph& glyph = Fonts::Instance().Rasterize(character.face, character.code, size * pixelsPerUnit,
                                                             thickness * shrink * pixelsPerUnit);
            pen.y -= drop * shrink;
            // Puts the baseline on a whole pixel row. Screen y runs downwards, so for a y of 100.3
            // the pen rises by 0.3 pixels.
            if (const float y = (transform * pen).y; isPixelAligned) pen.y += (y - std::round(y)) / pixelsPerUnit;
            const Rect rect{pen + glyph.rect.min / pixelsPerUnit, glyph.rect.size / pixelsPerUnit};
            painter.DrawGlyph(rect, glyph.uv, colorOf(character));
        });
    };
    const Color ink = outlineColor.WithAlpha(outlineColor.a * GetColor().a);
    const auto inkOf = [&](const TextBlock::Character&) { return Gradient{ink, ink}; };
    // Later passes cover earlier ones: shadow, outline, letters, then sprites. The shadow is as
    // thick as the outline, so it matches the outlined shape.
    if (shadow != 0) drawGlyphs(outline, shadow, inkOf);
    if (outline > 0) drawGlyphs(outline, 0, inkOf);
    drawGlyphs(0, 0, [&](const TextBlock::Character& character) {
        // A character's own colour takes the node's alpha, so coloured words fade with the rest.
        const Color tint = character.color ? character.color->WithAlpha(GetColor().a) : GetColor();
        return Gradient{gradient.top * tint, gradient.bottom * tint};
    });
    // Sprites in the text are drawn once, untinted and without shadow or outline, centred on the
    // height of the capitals.
    VisitCharacters([&](const TextBlock::Character& character, Vec2 pen) {
        if (!character.sprite) return;
        const Vec2 extent = Vec2{character.advance, TextBlock::SPRITE_SIZE} * size;
        painter.DrawSprite(*character.sprite, {pen + Vec2{0, (size * CAP_HEIGHT - extent.y) / 2}, extent}, {});
    });
}
