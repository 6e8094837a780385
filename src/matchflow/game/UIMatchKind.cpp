/*
 * Places the factor's word near the tapped tile and plays it as a cheer.
 */
#include "matchflow/game/UIMatchKind.h"

#include "matchflow/game/UIAccuracyBar.h"

REGISTER_NODE(UIMatchKind);

void UIMatchKind::Configure(Attributes& attributes) {
    BoardCheer::Configure(attributes);
    attributes("offset", offset);
}

void UIMatchKind::Show(Vec2 tilePos, int count) {
    if (count <= 0) return;
    Restart();

    // Over an outer column, the word would run off the screen.
    const Rect board = Parent()->CanvasRect();
    const float halfWidth = Size().x / 2;
    // On a board from 0 to 600, a word 200 wide at x 30 moves to 100. The offset is added
    // afterwards, unclamped.
    tilePos.x = std::clamp(tilePos.x, board.min.x + halfWidth, board.Max().x - halfWidth);
    SetCanvasPosition(tilePos + offset);

    // Level 1 gives "x2", and 4 or more gives "x5".
    const std::string factor = Format("x{}", std::min(count, UIAccuracyBar::TOP_LEVEL) + 1);
    Queue(factor, "UIMatchKind." + factor);
}
