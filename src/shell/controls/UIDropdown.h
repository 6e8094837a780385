#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

/// A button that drops a scrolling list below itself. A tap anywhere outside the list closes it.
class UIDropdown : public Button {
public:
    bool IsListActive() const { return blocker.ActiveSelf(); }
    void ToggleList();

    /// Its content holds the items.
    ScrollView& scroll = Find<ScrollView>("scroll");

protected:
    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Button& blocker = Find<Button>("blocker");
    Node& list = Find("list");
    float maxScrollHeight = 800;
};
