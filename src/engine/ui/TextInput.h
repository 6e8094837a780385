#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/Text.h"

/// One line that the player types. Its layout has a text "text" and may have a node "placeholder".
class TextInput : public Node, private KeyboardListener {
public:
    TextInput() { SetRaycastTarget(true); }

    const std::string& Value() const { return value; }
    /// Raises no event.
    void SetValue(std::string text);
    void Focus();
    void SetInteractable(bool interactable);

    bool OnPointerDown(const PointerEvent& event) override;

    Event<const std::string&> onValueChange;
    /// The Enter key.
    Event<const std::string&> onSubmit;
    /// The field lost the keyboard, by Enter or otherwise.
    Event<const std::string&> onEndEdit;

protected:
    void Configure(Attributes& attributes) override;
    void Update() override;

private:
    void OnText(const std::string& text) override;
    void OnErase() override;
    void OnSubmit() override;
    void OnFocusLost() override;

    Text& label = Find<Text>("text");
    Node* placeholder = TryFind("placeholder");
    std::string value;
    int maxLength = 64;
    bool isInteractable = true;
    bool isFocused = false;
};
