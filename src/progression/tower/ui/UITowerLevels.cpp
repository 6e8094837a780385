/*
 * Shows progress as a strip of floor markers: Restart puts it back to floor 1, and Advance slides
 * it one marker further before Refresh repaints it.
 */
#include "progression/tower/ui/UITowerLevels.h"

#include "engine/scene/Theme.h"
#include "progression/tower/Tower.h"

REGISTER_NODE(UITowerLevel);
REGISTER_NODE(UITowerLevels);

void UITowerLevel::Init(int floor, bool isReached) {
    caption.SetText(floor);
    // A reached floor takes the main colour even if it is safe; the mark below still shows that.
    face.SetColor(ThemeColor(isReached ? "main" : Tower::IsSafeFloor(floor) ? "confirm" : "edge"));
    Find("safe").SetActive(Tower::IsSafeFloor(floor));
}

void UITowerLevels::Restart() {
    currentFloor = 1;
    levelsContainer.StopTweens();
    levelsContainer.SetX(0);
    Refresh();
}

void UITowerLevels::Advance() {
    constexpr float SLIDE_SECONDS = 0.5f;
    // Uses the old floor, then raises it: going from 2 to 3, the strip ends two marker widths to
    // the left.
    const float passedWidth = levelsContainer.Child(0).Size().x * static_cast<float>(currentFloor++);
    levelsContainer.Tween().MoveXTo(-passedWidth, SLIDE_SECONDS).Then([this] { Refresh(); });
}

void UITowerLevels::Refresh() {
    caption.SetText(Format("{}/{}", currentFloor, Tower::FLOORS_COUNT));
    int floor = 0;
    for (UITowerLevel* marker : levelsContainer.Populate<UITowerLevel>(Tower::FLOORS_COUNT)) {
        ++floor;
        marker->Init(floor, floor <= currentFloor);
    }
}
