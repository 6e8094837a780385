#pragma once

#include "shell/controls/UIButton.h"

/// One tab of a `UITabs`. Its attribute `page` is the id of the node that it shows, anywhere on the same screen.
class UITab : public UIButton {
public:
    /// Null for a tab without a page.
    Node* PageNode() const;

protected:
    void Configure(Attributes& attributes) override;

private:
    std::string pageId;
};

/// A bar of `UITab`s, of which one is current. It starts on the first unless `ShowPage` has chosen another.
class UITabs : public Node {
public:
    void ShowPage(int idx);
    /// -1 until a page is shown.
    int Page() const { return page; }

    /// Raised by every tap and every `ShowPage`.
    Event<int> onSwitch;

private:
    void Awake() override;
    void Start() override;

    std::vector<UITab*> tabs;
    int page = -1;
};
