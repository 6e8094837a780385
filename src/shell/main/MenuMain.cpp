/*
 * Runs the main menu's tabs. `Init` sets the counters and selects the start tab; every tab change
 * passes through `ShowFrame`, which marks the button and has `SlideTo` move the old tab out and
 * the new one in. `currentFrame` holds the tab on show, and is null until the first selection.
 */
#include "shell/main/MenuMain.h"

#include "core/services/SfxPlayer.h"
#include "engine/assets/TextTable.h"
#include "engine/run/Application.h"
#include "engine/scene/Tweens.h"
#include "match/GamePlay.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "shop/ui/FrameShop.h"
#include "story/dialogs/ui/FrameMessenger.h"

REGISTER_NODE(MenuMain);

void MenuMain::Configure(Attributes& attributes) {
    MenuBase::Configure(attributes);
    attributes("bordersDuration", bordersDuration);
}

void MenuMain::Init() {
    ShowCurrencies(Currency::Type::GOLD, Currency::Type::CHIPS);
    bottom.Init();
    ShowFrame(frameMain);
}

void MenuMain::Show() {
    MenuBase::Show();
    GamePlay::Instance().Exit();
    SfxPlayer::Instance().PlayMusicMain();

    Tutorial& tutorial = Tutorial::Instance();
    tutorial.Show(Tutorial::StepType::PLAY, &frameMain.btnPlay);
    tutorial.Show(Tutorial::StepType::PROGRESS, &btnProgress);
    tutorial.Show(Tutorial::StepType::ROMANCE, &btnAlbum);
}

void MenuMain::Update() {
    // The tabs that the first frame hides are built one a frame after it, before anyone can open them, which builds
    // a tab at once too.
    if (std::exchange(isFirstUpdate, false)) return;
    for (Node* tab : tabs.Children()) {
        if (tab->BuildDeferredParts()) return;
    }
}

FrameMessenger& MenuMain::Messenger() {
    // The frame may not exist before its tab's deferred parts are built, so `Find` must come
    // second.
    tabMessenger.BuildDeferredParts();
    return tabMessenger.Find<FrameMessenger>("frameMessenger");
}

FrameShop& MenuMain::Shop() {
    tabShop.BuildDeferredParts();
    return tabShop.Find<FrameShop>("frameShop");
}

void MenuMain::OnBackPressed() {
    UI::Instance().ShowPopup(Tr("Popup.Quit"), Application::Quit, {});
}

void MenuMain::ShowCurrencies(Currency::Type first, Currency::Type second) {
    currency1.Init(first);
    currency2.Init(second);
}

void MenuMain::ShowNavigation(bool isShown) {
    bottom.SetActive(isShown);
    playerIcon.SetActive(isShown);
}

void MenuMain::ShowFrame(Node& frame) {
    for (Node* tab : tabs.Children()) {
        if (!frame.IsWithin(*tab)) continue;
        bottom.Select(*tab);
        // Selecting the current tab again refreshes its button but starts no slide.
        if (tab != currentFrame) SlideTo(*tab);
    }
}

void MenuMain::SlideTo(Node& tab) {
    // Must come before the activation below: a slide still running ends by hiding its old tab,
    // which may be the one now asked for.
    if (currentFrame) Tweens::CompleteAll();
    Node* oldTab = std::exchange(currentFrame, &tab);
    top.SetActive(true);
    tab.SetActive(true);
    // The first tab appears in place, with nothing to slide out.
    if (!oldTab) return;

    // Going from index 1 to 3 on a width of 1080, the new tab starts at 1080 and the old one
    // leaves to -1080; going back, the signs swap.
    const float offset = oldTab->SiblingIndex() < tab.SiblingIndex() ? Size().x : -Size().x;
    for (Node* entering : {&tab, &borders}) {
        entering->SetX(offset);
        entering->Tween().MoveXTo(0, bordersDuration);
    }
    slide = oldTab->Tween().MoveXTo(-offset, bordersDuration).Then([oldTab] { oldTab->SetActive(false); });
}
