#pragma once

#include "engine/assets/AssetsHandler.h"
#include "engine/scene/Node.h"

class Button;

/// A screen on the menu stack. By default it appears and goes at once, and the back key closes it, as does the button
/// "btnClose" if its layout has one. See docs/screens.md.
class MenuBase : public Node {
public:
    MenuBase() : MenuBase(CloseButton::BOUND) {}

    // Only `UI` calls these three.
    virtual void Show() { SetActive(true); }
    /// Never touches the stack. Releases `assets`, then runs `onClose`.
    virtual void Hide();
    virtual void OnBackPressed() { Close(); }

    void Open();
    /// Pops this screen if it is on top, and says whether it did. A closing screen can still be tapped, and an answer
    /// can arrive when another covers it, so whatever must happen once goes under `if (Close())`.
    bool Close();
    bool IsOpen() const;
    bool IsOnTop() const;

    /// Whether the screen hands over a prize, which other prizes must not interrupt.
    virtual bool ShowsPrize() const { return false; }

    /// Runs once, when the screen has gone.
    Action onClose;

protected:
    /// UNBOUND is for a screen that hosts others' frames, whose close buttons are their own business.
    enum class CloseButton { BOUND, UNBOUND };

    explicit MenuBase(CloseButton closeButton);

    /// `BindButton` for a button of this screen.
    void Bind(std::string_view buttonId, Action action);

    AssetsHandler assets;
};

/// Makes the button click and run `action`, but only while the screen that holds it is on top.
void BindButton(Button& button, Action action);
