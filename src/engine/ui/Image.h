#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

/// Shows a sprite. Without a size of its own it takes the sprite's; with only one side, the sprite's proportions.
class Image : public Node {
public:
    enum class Fit { CONTAIN, COVER, STRETCH, TILE };
    enum class FillFrom { LEFT, RIGHT, BOTTOM, TOP };

    /// An empty address shows nothing.
    void SetSprite(const std::string& address);
    void SetSprite(const Asset<Sprite>& asset) { SetSprite(asset ? asset->address : std::string()); }
    std::string SpriteAddress() const { return sprite ? sprite->address : std::string(); }

    /// The fraction that is shown. A nine-slice shrinks and keeps its ends; anything else is cut off.
    float Fill() const { return fill; }
    void SetFill(float fraction) { fill = Clamp01(fraction); }
    /// Multiplies the tint.
    void SetGradient(const Gradient& colors) { gradient = colors; }

protected:
    void Configure(Attributes& attributes) override;
    float NaturalSize(int axis) override;
    void Draw(Painter& painter) override;

private:
    Rect Filled(const Rect& rect) const;
    void DrawTiles(Painter& painter, const Rect& rect, const Gradient& tint) const;

    const Sprite* sprite = nullptr;
    Fit fit = Fit::CONTAIN;
    Vec2 focus{0.5f, 0.5f};
    float fill = 1;
    FillFrom fillFrom = FillFrom::LEFT;
    Gradient gradient;
    bool isAdditive = false;
};
