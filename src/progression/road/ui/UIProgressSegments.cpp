/*
 * Draws evenly spaced marks across the node's height, parting it into segmentsCount segments.
 */
#include "progression/road/ui/UIProgressSegments.h"

#include <algorithm>

#include "engine/scene/Painter.h"

REGISTER_NODE(UIProgressSegments);

namespace {

constexpr float MARK_THICKNESS = 3;
constexpr int LONG_MARK_EVERY = 5;
constexpr float SHORT_MARK_LENGTH = 0.45f;

}  // namespace

void UIProgressSegments::Draw(Painter& painter) {
    if (segmentsCount <= 0) return;
    const Rect rect = PlacedRect();
    const float pitch = rect.size.y / static_cast<float>(segmentsCount);
    // The two ends get no mark: 10 segments give 9 marks, and the fifth spans the full width.
    for (int point = 1; point < segmentsCount; ++point) {
        const bool isLong = point % LONG_MARK_EVERY == 0;
        // Capping the thickness at the pitch keeps dense marks from overlapping.
        const Vec2 size{rect.size.x * (isLong ? 1 : SHORT_MARK_LENGTH), std::min(MARK_THICKNESS, pitch)};
        const Vec2 corner = rect.min + Vec2{0, pitch * static_cast<float>(point) - size.y / 2};
        painter.Fill({corner, size}, {GetColor(), GetColor()});
    }
}
