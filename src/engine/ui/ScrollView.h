#pragma once

#include "engine/scene/Node.h"

/// A window onto its first child, which can be dragged, flung and wheeled along one axis. Other children stay put.
class ScrollView : public Node {
public:
    ScrollView();

    Node& Content() const { return Child(0); }

    /// How far the view is from the content's top (or left) end.
    float Offset() const { return offset; }
    float MaxOffset() const;
    void SetOffset(float distance);
    /// 0 at the top (or left) end and 1 at the other.
    float Progress() const { return Fraction(offset, MaxOffset()); }
    void SetProgress(float fraction) { SetOffset(fraction * MaxOffset()); }
    /// Glides there; a touch takes over.
    void GlideTo(float distance, float seconds = 0.3f);
    /// The offset that puts the middle of `item` in the middle of the view, as far as the ends allow.
    float OffsetCentering(const Node& item) const;
    /// Scrolls just enough to show all of `item`.
    void BringIntoView(const Node& item);

    /// With `paging="true"` the view comes to rest on whole pages, each as large as the view.
    int Page() const { return page; }
    int PageCount() const;
    void SetPage(int index, bool glides = true);

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    Event<> onScroll;
    Event<int> onPageChange;

protected:
    // A subclass that overrides one of these calls it too.
    void Configure(Attributes& attributes) override;
    void Update() override;
    float NaturalSize(int axis) override;

private:
    int Axis() const { return isHorizontal ? 0 : 1; }
    /// How much a pointer movement adds to the offset.
    float Along(Vec2 canvasDelta) const;
    /// From the content's start to the near and the far edge of `item`.
    std::pair<float, float> Extent(const Node& item) const;
    void MoveTo(float distance);
    void Coast(float seconds);

    bool isHorizontal = false;
    bool isDraggable = true;
    bool isPaging = false;
    bool isDragging = false;
    float offset = 0;
    float previousOffset = 0;
    float velocity = 0;
    int page = 0;
    TweenChain glide;
};
