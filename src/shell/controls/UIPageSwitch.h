#pragma once

#include "engine/ui/Button.h"

/// A numbered pager: "< 1 ... 5 6 7 ... 10 >". A `SwipeListener` placed inside it turns the pages too.
class UIPageSwitch : public Node {
public:
    /// Keeps the current page as far as the new count allows, and selects it again.
    void Init(int pagesCount);
    /// Pages count from 0; one that does not exist is ignored.
    void SetPage(int idx);
    int Page() const { return page; }
    /// Tints the arrows and the numbers. The current number is always opaque.
    void SetInkColor(Color ink);

    Event<int> onChange;

private:
    void Awake() override;
    void BindStep(std::string_view buttonId, int step);
    void Refresh();
    void ShowNumber(std::string_view buttonId, bool isShown, int idx, bool isSkipped = false);

    int count = 1;
    int page = 0;
};
