#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

/// One item of a list of choices: a toggle with an id and a caption. `onClick` follows a tap, not a `SetOn`.
class UIToggle : public Toggle {
public:
    void Init(std::string itemId, const std::string& caption);
    const std::string& Id() const { return id; }
    void SetCaption(const std::string& caption);
    /// Acts as a tap does.
    void Click() { SendClick(); }

private:
    std::string id;
};

/// A switch whose handle slides between "Off" and "On".
class UISwitchToggle : public Toggle {
protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void ShowValue() override;

private:
    Node& handle = Find("handle");
    Node& handleImage = Find("handleImage");
    Text& caption = Find<Text>("caption");
    const Vec2 handlePosition = handle.AnchoredPosition();
    Color handleActiveColor;
    Color handlePassiveColor;
};
