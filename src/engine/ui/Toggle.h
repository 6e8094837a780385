#pragma once

#include "engine/ui/Button.h"

/// A button that is on or off. Its parts with the ids "on" and "off", if it has them, show accordingly.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    /// Raises `onValueChange` when the value changes; in a group, for the toggle that goes off first.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    bool OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChange;

protected:
    void Configure(Attributes& attributes) override;
    /// Shows the value; also called for a change without notification. An override calls it too.
    virtual void ShowValue();

private:
    void Set(bool on, bool notifies);

    bool isOn = false;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Node {
public:
    /// Whether a tap can turn the last toggle off.
    bool AllowsSwitchOff() const { return allowsSwitchOff; }

protected:
    void Configure(Attributes& attributes) override;

private:
    bool allowsSwitchOff = false;
};
