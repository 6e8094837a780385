#pragma once

#include "shell/MenuBase.h"
#include "shell/identity/UIPlayerIcon.h"
#include "shell/main/UIMainButtons.h"
#include "shell/start/FrameStart.h"
#include "shell/widgets/UICurrency.h"

class FrameMessenger;
class FrameShop;

/// The bottom of the menu stack: the top bar, the tab bar and five tabs that slide sideways.
class MenuMain : public MenuBase {
public:
    MenuMain() : MenuBase(CloseButton::UNBOUND) {}

    /// Selects the start tab. Runs again whenever the login's completion does.
    void Init();
    void Show() override;
    void OnBackPressed() override;

    /// Slides to the tab that holds `frame`. Others go through `UI::ShowMainFrame`.
    void ShowFrame(Node& frame);
    /// Shows or hides the tab bar and the player's icon, which a screen that covers the menu puts away.
    void ShowNavigation(bool isShown);
    /// Sets what the two counters of the top bar show.
    void ShowCurrencies(Currency::Type first, Currency::Type second);
    bool IsMoving() const { return slide.IsRunning(); }
    /// The frames of two tabs, built first if they are not yet.
    FrameMessenger& Messenger();
    FrameShop& Shop();

    Node& top = Find("top");
    UIPlayerIcon& playerIcon = Find<UIPlayerIcon>("playerIcon");
    Node& playerName = Find("playerName");
    Node& profileArrow = Find("profileArrow");
    UICurrency& currency1 = Find<UICurrency>("currency1");
    UICurrency& currency2 = Find<UICurrency>("currency2");

    UIMainButtons& bottom = Find<UIMainButtons>("bottom");
    UIMainBtn& btnAlbum = Find<UIMainBtn>("btnAlbum");
    UIMainBtn& btnSquad = Find<UIMainBtn>("btnSquad");
    UIMainBtn& btnMain = Find<UIMainBtn>("btnMain");
    UIMainBtn& btnProgress = Find<UIMainBtn>("btnProgress");
    UIMainBtn& btnShop = Find<UIMainBtn>("btnShop");
    FrameStart& frameMain = Find<FrameStart>("frameMain");

protected:
    void Configure(Attributes& attributes) override;
    void Update() override;

private:
    void SlideTo(Node& tab);

    Node& tabs = Find("tabs");
    Node& tabMessenger = Find("tabMessenger");
    Node& tabShop = Find("tabShop");
    bool isFirstUpdate = true;
    Node& borders = Find("borders");
    float bordersDuration = 0;
    Node* currentFrame = nullptr;
    TweenChain slide;
};
