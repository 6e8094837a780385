#pragma once

#include "engine/ui/Button.h"

/// How a `UIButton` looks in each state; the fields are its layout attributes.
struct UIButtonSettings {
    /// Theme styles by state. A missing one falls back on `normal`.
    struct Styles {
        std::string normal;
        std::string active;
        std::string disabled;

        const std::string& For(bool isActive, bool isDisabled) const;
    };

    Styles button;  ///< `normalStyle`, `activeStyle`, `disabledStyle`.
    Styles label;   ///< `normalLabelStyle`, `activeLabelStyle`, `disabledLabelStyle`.
    float shadowClickOffset = 0;
    float shadowNormalOffset = 0;
    float outlineClickOffset = 0;
    float outlineNormalOffset = 0;

    void Configure(Attributes& attributes);
};

/// A button that can also look selected, as a tab or a filter does.
///
/// Its optional parts: "on" and "off" follow the selected look; "glow" and "glowActive" do too, but only at rest;
/// "press" shows while it is held; "shadow" and "outline" move by their offsets. Its styles are its whole look: it
/// neither dips when pressed nor turns grey when disabled, as a plain button does.
class UIButton : public Button {
public:
    bool IsActive() const { return isActive; }
    void SetActiveLook(bool active);

protected:
    void Configure(Attributes& attributes) override;
    void Start() override { OnStateChange(); }
    void OnStateChange() override;

private:
    void ShowPart(std::string_view id, bool isShown);

    UIButtonSettings settings;
    bool isActive = false;
};
