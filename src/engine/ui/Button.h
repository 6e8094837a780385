#pragma once

#include "engine/scene/Node.h"

class Text;

/// Something to tap. It dips while pressed and turns grey while it is not interactable.
class Button : public Node {
public:
    enum class State { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };

    Button() { SetRaycastTarget(true); }

    /// Adds a listener for as long as the button exists: for the node that owns the button, once, in its `Awake`.
    void OnClick(Action listener) { onClick.Subscribe(std::move(listener)); }

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    /// Looks disabled but still answers a tap, for something that cannot be done and can say why when tapped.
    void SetLooksUnavailable(bool unavailable);
    State GetState() const { return state; }
    /// The text with the id "label", which the attributes `key` and `text` create.
    Text& Label() const;

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    /// For buttons that can be held. A release follows every press, also when the button is hidden or disabled
    /// meanwhile.
    Event<> onPress;
    Event<> onRelease;

protected:
    void Configure(Attributes& attributes) override;
    // A subclass that overrides one of these two calls it too.
    void Update() override;
    void OnDisable() override;
    /// Shows the present state. Override it to replace the standard look.
    virtual void OnStateChange();

private:
    void ConfigureContent(Attributes& attributes);
    /// The part with this id, made if the layout has none.
    template <class T>
    T& Part(const std::string& id);
    void EndPress();
    void RefreshState();

    State state = State::NORMAL;
    bool isInteractable = true;
    bool isPressed = false;
    bool looksDisabled = false;
    bool looksUnavailable = false;
    bool madeLabel = false;
    float pressedScale = 0.94f;
    std::string normalBackground;
    std::string disabledBackground;
};
