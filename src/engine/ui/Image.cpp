/*
 * Shows a sprite inside the node's box, fitted in one of four ways, tinted, and if wanted only in
 * part. `NaturalSize` answers the layout from the sprite's size and proportions, and `Draw` then
 * works from the rectangle that the layout has placed. Nine-slices take a path of their own in
 * both and ignore `fit`.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Content.h"
#include "engine/scene/Painter.h"

void Image::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    if (std::string address; attributes.Address("sprite", address)) SetSprite(address);
    attributes("fit", fit, {"contain", "cover", "stretch", "tile"});
    attributes("focus", focus);
    attributes("fill", fill);
    attributes("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
    attributes("gradient", gradient);
    attributes("additive", isAdditive);
}

void Image::SetSprite(const std::string& address) {
    const Sprite* previous = std::exchange(sprite, Content::Instance().FindSprite(address));
    // A new layout is needed only when the sprite really changes and a side of the box follows the
    // content.
    if (previous != sprite && (GetBox().fitsContent[0] || GetBox().fitsContent[1])) InvalidateLayout();
}

// A 200 x 100 sprite in a box 50 high asks for a width of 100. The height is worked out from the
// placed width, so the horizontal axis must be settled first.
float Image::NaturalSize(int axis) {
    if (!sprite) return 0;
    if (sprite->IsSliced() || fit == Fit::STRETCH || fit == Fit::TILE) return sprite->size[axis];
    const float aspect = sprite->size.x / sprite->size.y;
    const Box& own = GetBox();
    if (axis == 0) return own.fitsContent[1] ? sprite->size.x : own.sizeDelta.y * aspect;
    // Being stretched by a column does not enlarge the picture; being given a width does.
    const float width = PlacedRect().size.x;
    // With that sprite placed 300 wide, a width that follows the content counts as 200 and gives a
    // height of 100, while a set width of 300 gives 150.
    return (own.fitsContent[0] && !own.IsStretched(0) ? std::min(width, sprite->size.x) : width) / aspect;
}

Rect Image::Filled(const Rect& rect) const {
    const int axis = fillFrom == FillFrom::LEFT || fillFrom == FillFrom::RIGHT ? 0 : 1;
    Rect part = rect;
    part.size[axis] *= fill;
    // `min` is the left or lower edge, so filling from the right or top has to move it: a quarter
    // of a width of 200 from the right starts at 150.
    if (fillFrom == FillFrom::RIGHT || fillFrom == FillFrom::TOP) part.min[axis] += rect.size[axis] - part.size[axis];
    return part;
}

void Image::Draw(Painter& painter) {
    if (!sprite || fill <= 0) return;
    const Gradient tint{gradient.top * GetColor(), gradient.bottom * GetColor()};
    painter.state.isAdditive = isAdditive;
    Rect rect = PlacedRect();
    if (sprite->IsSliced()) return painter.DrawSprite(*sprite, Filled(rect), tint);

    if (fit == Fit::CONTAIN) {
        // A 200 x 100 sprite in a 300 x 300 box grows to 300 x 150, and `focus` shares out the 150
        // left over, half to each side at 0.5.
        const Vec2 fitted = sprite->size * std::min(rect.size.x / sprite->size.x, rect.size.y / sprite->size.y);
        rect = {rect.min + (rect.size - fitted) * focus, fitted};
    }
    // Clipping comes after the fitting, so the fraction is of the picture and not of its box.
    if (fill < 1) painter.Clip(Filled(rect));
    if (fit == Fit::COVER) return painter.Cover(*sprite, rect, tint, focus);
    if (fit == Fit::TILE) return DrawTiles(painter, rect, tint);
    painter.DrawSprite(*sprite, rect, tint);
}

void Image::DrawTiles(Painter& painter, const Rect& rect, const Gradient& tint) const {
    const Vec2 step = sprite->size;
    for (int row = 0; row < CeilToInt(rect.size.y / step.y); ++row) {
        for (int column = 0; column < CeilToInt(rect.size.x / step.x); ++column) {
            const Vec2 corner = rect.min + step * Vec2{static_cast<float>(column), static_cast<float>(row)};
            const Rect tile = Rect{corner, step}.Intersect(rect);
            const Vec2 shown{tile.size.x / step.x, tile.size.y / step.y};
            // Tiles start at the lower left, so a cut one loses its top or right. With 0.4 of its
            // height shown, it takes the sprite from 0.6 to 1.
            painter.DrawPart(*sprite, tile, {{0, 1 - shown.y}, shown}, tint);
        }
    }
}
