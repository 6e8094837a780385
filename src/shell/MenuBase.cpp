/*
 * Turns a screen's requests into changes of the UI's menu stack, which answers by calling Show and
 * Hide. Open and Close therefore never change visibility themselves.
 */
#include "shell/MenuBase.h"

#include "core/services/SfxPlayer.h"
#include "engine/ui/Button.h"
#include "shell/UI.h"

MenuBase::MenuBase(CloseButton closeButton) {
    SetActive(false);
    Button* btnClose = closeButton == CloseButton::BOUND ? TryFind<Button>("btnClose") : nullptr;
    // A nested screen may hold the button that was found; its closest MenuBase is then that
    // screen, which must handle it.
    if (btnClose && btnClose->Ancestor<MenuBase>() == this) BindButton(*btnClose, [this] { OnBackPressed(); });
}

void MenuBase::Hide() {
    SetActive(false);
    assets.Clear();
    RunOnce(onClose);
}

void MenuBase::Open() {
    UI::Instance().PushMenu(*this);
}

bool MenuBase::Close() {
    if (!IsOnTop()) return false;
    UI::Instance().PopMenu();
    return true;
}

bool MenuBase::IsOpen() const {
    return UI::Instance().IsOpen(*this);
}

bool MenuBase::IsOnTop() const {
    return UI::Instance().TopMenu() == this;
}

void MenuBase::Bind(std::string_view buttonId, Action action) {
    BindButton(Find<Button>(buttonId), std::move(action));
}

void BindButton(Button& button, Action action) {
    button.OnClick([&button, action = std::move(action)] {
        const MenuBase* screen = button.Ancestor<MenuBase>();
        // A button outside any screen has no stack position to check, so it acts on each click.
        if (screen && !screen->IsOnTop()) return;
        SfxPlayer::Instance().PlayClick();
        action();
    });
}
