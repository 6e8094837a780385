#pragma once

#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

/// What a window, or a script in its place, reports.
struct InputEvent {
    enum class Type { DOWN, MOVE, UP, WHEEL, BACK, TEXT, ERASE, SUBMIT, PAUSE, RESUME };

    Type type = Type::MOVE;
    /// On the canvas.
    Vec2 position;
    float notches = 0;
    std::string text;
};

/// Whatever takes the keyboard.
class KeyboardListener {
public:
    virtual void OnText(const std::string& text) = 0;
    virtual void OnErase() = 0;
    virtual void OnSubmit() = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyboardListener() = default;
};

/// The one pointer and the keys: sends their events to the nodes, and answers those who poll.
class Input : public Singleton<Input> {
public:
    /// On the canvas.
    static Vec2 Position() { return Instance().pointer.position; }
    static bool IsHeld() { return Instance().isHeld; }
    // These hold for one frame.
    static bool WasPressed() { return Instance().wasPressed; }
    static bool WasReleased() { return Instance().wasReleased; }
    static bool WasBackPressed() { return Instance().wasBackPressed; }

    /// The topmost raycast target under the pointer when it last moved.
    Node* Hovered() const { return hovered.Get(); }
    /// The node that took the latest press.
    Node* Selected() const { return selected.Get(); }
    /// Gives `listener` the keyboard until a press lands outside `node`.
    void Focus(Node& node, KeyboardListener& listener);
    void DropFocus();
    bool WantsText() const { return focused && focused->ActiveInHierarchy(); }

    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    void Dispatch();

    /// True when the window is minimised, false when it returns.
    Event<bool> onPause;

private:
    void Handle(const InputEvent& event);
    void Locate(Vec2 position);
    void Press();
    void Move();
    void Release();

    std::vector<InputEvent> queue;
    PointerEvent pointer;
    Weak<Node> hovered;
    Weak<Node> pressHit;
    Weak<Node> pressed;
    Weak<Node> dragged;
    Weak<Node> selected;
    Weak<Node> focused;
    KeyboardListener* keyboard = nullptr;
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasBackPressed = false;
};
