/*
 * Links a row of tabs to the pages they name. A tap or an outside call reaches `ShowPage`, which
 * lights one tab, shows its page, hides the others' and then raises `onSwitch`.
 */
#include "shell/controls/UITabs.h"

#include "core/services/SfxPlayer.h"
#include "engine/base/Log.h"

REGISTER_NODE(UITab);
REGISTER_NODE(UITabs);

void UITab::Configure(Attributes& attributes) {
    UIButton::Configure(attributes);
    attributes("page", pageId);
}

Node* UITab::PageNode() const {
    if (pageId.empty()) return nullptr;
    // The search widens one ancestor at a time, so the nearest page with that id wins.
    for (const Node* around = Parent(); around; around = around->Parent()) {
        if (Node* found = around->TryFind(pageId)) return found;
    }
    Log::Error("{}: there is no page \"{}\"", Origin(), pageId);
    return nullptr;
}

void UITabs::Awake() {
    tabs = FindAll<UITab>();
    for (int idx = 0; idx < Count(tabs); ++idx) {
        tabs[idx]->OnClick([this, idx] {
            ShowPage(idx);
            SfxPlayer::Instance().PlayTabClick();
        });
    }
}

void UITabs::Start() {
    // A page already chosen before the start is kept.
    if (page < 0) ShowPage(0);
}

void UITabs::ShowPage(int idx) {
    if (idx < 0 || idx >= Count(tabs)) return;
    page = idx;
    for (UITab* tab : tabs) {
        tab->SetActiveLook(tab == tabs[idx]);
        if (Node* frame = tab->PageNode()) frame->SetActive(tab->IsActive());
    }
    onSwitch(idx);
}
