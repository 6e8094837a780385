/*
 * Keeps the stack of open screens and the queue of popups, and leads from start to main menu.
 * Start shows the loading screen and logs in, then the content check goes through the download
 * screen or straight to GoToMain. There the startup popups are queued and the first is opened; the
 * others follow as MovePopupsQueue is called.
 */
#include "shell/UI.h"

#include <algorithm>

#include "core/Net.h"
#include "core/UserData.h"
#include "core/services/Loader.h"
#include "core/services/PushNotifications.h"
#include "engine/base/Log.h"
#include "engine/scene/Input.h"
#include "heroes/freeagent/FreeAgent.h"
#include "matchflow/tutorial/Tutorial.h"
#include "progression/afk/Afk.h"
#include "progression/league/League.h"
#include "shell/MenuBase.h"
#include "shell/main/MenuMain.h"
#include "shop/ChipsDiscount.h"

UI::UI(Node& canvas) : root(canvas.Add("UIRoot")), screens(root.Find("screens")) {
    // Every start shows it, and it takes longer to build than a frame should.
    Screen<MenuMain>();
}

UI::~UI() = default;

MenuBase& UI::FindScreen(const std::type_info& type) {
    for (MenuBase* screen : screens.Children<MenuBase>()) {
        // The exact class must match, since Screen casts the result to it without a check.
        if (typeid(*screen) == type) return *screen;
    }
    return screens.Add<MenuBase>(NodeTypes::NameOf(type));
}

void UI::PushMenu(MenuBase& menu) {
    if (IsOpen(menu)) return;
    menuStack.push_back(&menu);
    menu.BringToFront();
    menu.Show();
}

void UI::PopMenu() {
    if (menuStack.empty()) {
        Log::Info("There is nothing to close");
        return;
    }
    MenuBase& top = *menuStack.back();
    // Popped before Hide, so that IsOpen is already false there: PopupBase relies on this to
    // finish hiding, and a close callback can push another screen.
    menuStack.pop_back();
    top.Hide();
}

void UI::Raise(MenuBase& menu) {
    if (!IsOpen(menu)) return PushMenu(menu);
    // Moves the entry without calling Show again, so no opening sound or animation is repeated.
    std::erase(menuStack, &menu);
    menuStack.push_back(&menu);
    menu.BringToFront();
}

void UI::HideAll() {
    while (!menuStack.empty()) PopMenu();
}

void UI::ShowAlone(MenuBase& menu) {
    HideAll();
    PushMenu(menu);
}

bool UI::IsOpen(const MenuBase& menu) const {
    return std::ranges::find(menuStack, &menu) != menuStack.end();
}

bool UI::IsShowingPrize() const {
    return std::ranges::any_of(menuStack, &MenuBase::ShowsPrize);
}

void UI::OnKeyBack() {
    // During a tutorial step the back key is ignored, so it cannot close the screen under the
    // overlay.
    if (TopMenu() && !Tutorial::Instance().CurrentStep()) TopMenu()->OnBackPressed();
}

void UI::Update() {
    if (Input::WasBackPressed()) OnKeyBack();
}

void UI::EnqueuePopup(Action opener) {
    popupsQueue.push_back(std::move(opener));
}

void UI::MovePopupsQueue() {
    if (popupsQueue.empty()) return;
    // Taken out of the queue before it runs, since the opener may itself add to the queue or move
    // it on.
    const Action opener = std::move(popupsQueue.front());
    popupsQueue.pop_front();
    opener();
}

void UI::Start() {
    StartLogin([this] { CheckContent(); });
}

void UI::StartLogin(Action onDone) {
    ShowLoading();
    Net::Instance().StartLogin(std::move(onDone));
}

void UI::CheckContent() {
    Loader::Instance().CheckDownload([this](bool isMissing) {
        if (isMissing) {
            ShowDownload([this] { GoToMain(); });
        } else {
            GoToMain();
        }
    });
}

void UI::GoToMain() {
    Screen<MenuMain>().Init();
    ShowMain();

    const Tutorial& tutorial = Tutorial::Instance();
    // Comes after ShowMain, which empties the stack and would close this screen again.
    if (!tutorial.IsDoneStep(Tutorial::StepType::LANGUAGE)) ShowFrameLanguage();
    if (tutorial.IsDone()) {
        EnqueueStartupPopups();
        MovePopupsQueue();
    }
    PushNotifications::Instance().ResheduleNotifications();
}

void UI::EnqueueStartupPopups() {
    // Serves as the onClose of popups that do not move the queue themselves. The chips discount
    // popup needs none, as its opener passes MoveQueue.
    const Action next = [this] { MovePopupsQueue(); };
    if (ChipsDiscount::Instance().IsActive()) EnqueuePopup([this] { ShowChipsDiscountTriggerPopup(); });
    if (Afk::Instance().FullTime() < UserData::Time()) EnqueuePopup([this, next] { ShowAfk(next); });
    if (FreeAgent::Instance().CanPickup()) EnqueuePopup([this, next] { ShowFreeAgent(next); });
    // Last, because the league's popups do not move the queue on.
    League::Instance().EnqueuePopups();
}
