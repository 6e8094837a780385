/*
 * Slides the first child along one axis by a single `offset`, which is 0 at the top or left end
 * and grows towards `MaxOffset`. Dragging, gliding, coasting and calls from code all reach
 * `MoveTo`, which places the child and raises `onScroll`. `Update` measures the speed during a
 * drag and coasts with it afterwards, unless a glide is running. Whatever takes over the offset
 * therefore stops the glide and resets `velocity` first, or the two would pull against each other.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Asset.h"
#include "engine/base/Clock.h"
#include "engine/scene/Layout.h"

namespace {

/// The share of a fling's speed that is left after a second.
constexpr float INERTIA = 0.06f;
/// The share of an overshoot that is left after a second.
constexpr float SPRING = 1e-6f;
/// Past an end, the content follows the pointer this much.
constexpr float OVERSHOOT_GRIP = 0.35f;
// The speed only shrinks by a factor and would never reach zero, so below this it is cut to
// nothing.
constexpr float REST_SPEED = 10;
constexpr float WHEEL_STEP = 200;
/// A fling turns the page if this many seconds of it would carry the view past the middle.
constexpr float PAGE_FLING_SECONDS = 0.25f;

}  // namespace

ScrollView::ScrollView() {
    SetRaycastTarget(true);
    SetClipsChildren(true);
}

void ScrollView::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("horizontal", isHorizontal);
    attributes("paging", isPaging);
    attributes("draggable", isDraggable);
    if (ChildCount() == 0) throw ContentError(Origin() + ": a scroll view needs a child to scroll");
    // The content is pinned to its starting edge and stretched across the other axis. With the
    // pivot on the same edge, position 0 is offset 0, which `MoveTo` and `Extent` rely on.
    Content().SetAnchors({0, isHorizontal ? 0.0f : 1.0f}, {isHorizontal ? 0.0f : 1.0f, 1});
    Content().SetPivot(isHorizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
}

float ScrollView::NaturalSize(int axis) {
    return Layout::PreferredRoom(Content(), axis);
}

float ScrollView::MaxOffset() const {
    return std::max(Content().Size()[Axis()] - Size()[Axis()], 0.0f);
}

// Does not clamp, because a drag or a fling may pass the ends; callers that must stay inside clamp
// first.
void ScrollView::MoveTo(float distance) {
    if (std::exchange(offset, distance) == distance) return;
    isHorizontal ? Content().SetX(-offset) : Content().SetY(offset);
    onScroll();
}

void ScrollView::SetOffset(float distance) {
    glide.Stop();
    velocity = 0;
    MoveTo(std::clamp(distance, 0.0f, MaxOffset()));
}

void ScrollView::GlideTo(float distance, float seconds) {
    glide.Stop();
    velocity = 0;
    const float target = std::clamp(distance, 0.0f, MaxOffset());
    glide = Tween()
                .Value(
                    offset, target, seconds, [this](float value) { MoveTo(value); }, Ease::OUT_CUBIC)
                .RealTime();
}

std::pair<float, float> ScrollView::Extent(const Node& item) const {
    const Rect rect = Layout::ToAncestor(item, Content()).Bounds(item.LocalRect());
    // The content's y runs upwards from its top edge, so an item between -300 and -200 lies from
    // 200 to 300.
    return isHorizontal ? std::pair(rect.min.x, rect.Max().x) : std::pair(-rect.Max().y, -rect.min.y);
}

float ScrollView::OffsetCentering(const Node& item) const {
    const auto [near, far] = Extent(item);
    return std::clamp((near + far - Size()[Axis()]) / 2, 0.0f, MaxOffset());
}

void ScrollView::BringIntoView(const Node& item) {
    const auto [near, far] = Extent(item);
    // For an item from 500 to 600 in a view of 400 at offset 0, this gives 200. The near edge wins
    // last, so an item larger than the view shows its start.
    SetOffset(std::min(std::max(offset, far - Size()[Axis()]), near));
}

int ScrollView::PageCount() const {
    // Content of 1200 in a view of 400 has a largest offset of 800 and so 3 pages. The lower bound
    // of 1 avoids a division by zero while the view has no size.
    return RoundToInt(MaxOffset() / std::max(Size()[Axis()], 1.0f)) + 1;
}

void ScrollView::SetPage(int index, bool glides) {
    const int previous = std::exchange(page, std::clamp(index, 0, PageCount() - 1));
    const float distance = static_cast<float>(page) * Size()[Axis()];
    // Moves even when the page stays the same, which brings a half-turned page back.
    // `onPageChange` is raised at once, not when the glide arrives.
    glides ? GlideTo(distance) : SetOffset(distance);
    if (page != previous) onPageChange(page);
}

float ScrollView::Along(Vec2 canvasDelta) const {
    // Subtracting the converted origin removes the view's position and leaves only the movement.
    const Vec2 delta = CanvasToLocal(canvasDelta) - CanvasToLocal({});
    return isHorizontal ? -delta.x : delta.y;
}

bool ScrollView::OnPointerDown(const PointerEvent&) {
    velocity = 0;
    return false;
}

bool ScrollView::OnDragBegin(const PointerEvent& event) {
    // A drag across the axis is left to an outer view.
    const Vec2 travel = event.position - event.pressPosition;
    if (!isDraggable || std::abs(travel[Axis()]) < std::abs(travel[1 - Axis()])) return false;
    glide.Stop();
    isDragging = true;
    velocity = 0;
    previousOffset = offset;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const bool isPastEnd = offset < 0 || offset > MaxOffset();
    MoveTo(offset + Along(event.delta) * (isPastEnd ? OVERSHOOT_GRIP : 1));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    isDragging = false;
    if (!isPaging) return;
    // At offset 500 and speed 600 in a view of 400, this is 650 / 400, rounded to page 2. A fling
    // turns one page at most.
    const int reached = RoundToInt((offset + velocity * PAGE_FLING_SECONDS) / std::max(Size()[Axis()], 1.0f));
    SetPage(std::clamp(reached, page - 1, page + 1));
}

bool ScrollView::OnWheel(float notches) {
    // A horizontal view inside another scroll view leaves the wheel to the outer one.
    if (!isDraggable || MaxOffset() <= 0 || (isHorizontal && Ancestor<ScrollView>())) return false;
    if (isPaging) {
        SetPage(page + (notches < 0 ? 1 : -1));
    } else {
        // Just the speed that coasts one step.
        glide.Stop();
        // Coasting covers the speed divided by -ln(INERTIA). One notch down adds about 563, which
        // carries the view about 200; further notches add up.
        velocity += notches * WHEEL_STEP * std::log(INERTIA);
    }
    return true;
}

void ScrollView::Update() {
    const float seconds = std::min(Clock::RealDelta(), Clock::MAX_DELTA);
    // The speed below is divided by this time, so a frame without any must not get there.
    if (seconds <= 0) return;
    if (isDragging) {
        // Averaging with the last speed evens out jumpy frames, and lets it fade when the pointer
        // rests before letting go.
        velocity = Lerp(velocity, (offset - previousOffset) / seconds, 0.5f);
        previousOffset = offset;
    } else if (!glide.IsRunning()) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const float inside = std::clamp(offset, 0.0f, MaxOffset());
    if (inside != offset) {
        velocity = 0;
        // The power makes the spring independent of the frame rate: after 1/60 second an overshoot
        // of 100 is about 79. Below half a unit it snaps to the end.
        const float overshoot = (offset - inside) * std::pow(SPRING, seconds);
        return MoveTo(std::abs(overshoot) < 0.5f ? inside : inside + overshoot);
    }
    velocity = std::abs(velocity) < REST_SPEED ? 0 : velocity * std::pow(INERTIA, seconds);
    MoveTo(offset + velocity * seconds);
}
