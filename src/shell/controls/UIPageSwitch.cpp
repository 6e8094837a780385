/*
 * Keeps a current page within a page count and shows it as a row of numbered buttons. Arrows,
 * numbers and swipes all go through `SetPage`, which checks the range, redraws the row, and only
 * then tells the subscribers.
 */
#include "shell/controls/UIPageSwitch.h"

#include "core/services/SfxPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/controls/SwipeListener.h"

REGISTER_NODE(UIPageSwitch);

void UIPageSwitch::Awake() {
    BindStep("btnLeft", -1);
    BindStep("currentSub2", -2);
    BindStep("currentSub1", -1);
    BindStep("currentAdd1", 1);
    BindStep("currentAdd2", 2);
    BindStep("btnRight", 1);
    Find<Button>("first").OnClick([this] { SetPage(0); });
    Find<Button>("last").OnClick([this] { SetPage(count - 1); });

    for (SwipeListener* swipes : Children<SwipeListener>()) {
        swipes->onSwipe.Subscribe([this](SwipeListener::Direction direction) {
            // The content follows the finger, so a swipe to the left brings the next page.
            if (direction == SwipeListener::Direction::LEFT) SetPage(page + 1);
            if (direction == SwipeListener::Direction::RIGHT) SetPage(page - 1);
        });
    }
    // Draws the first state directly, so no event or sound comes from waking.
    Refresh();
}

void UIPageSwitch::BindStep(std::string_view buttonId, int step) {
    Find<Button>(buttonId).OnClick([this, step] { SetPage(page + step); });
}

void UIPageSwitch::Init(int pagesCount) {
    count = std::max(pagesCount, 1);
    // With page 7 current, a new count of 5 selects page 4. `onChange` fires even when the page
    // stays the same, so subscribers can reload.
    SetPage(std::min(page, count - 1));
}

void UIPageSwitch::SetPage(int idx) {
    // Steps past either end stop here, without event or sound.
    if (idx < 0 || idx >= count) return;
    page = idx;
    Refresh();
    onChange(idx);
    SfxPlayer::Instance().PlayTabClick();
}

void UIPageSwitch::Refresh() {
    // The numbers of pages on each side of the current one decide which buttons appear.
    const int before = page;
    const int after = count - 1 - page;
    Find("btnLeft").SetActive(before > 0);
    ShowNumber("first", before > 2, 0);
    // This place shows dots once more than one page lies between it and the first. Of 10 pages,
    // page 5 gives "1 ... 5 6 7 ... 10", while page 3 starts "1 2 3 4", with nothing left out.
    ShowNumber("currentSub2", before > 1, page - 2, before > 3);
    ShowNumber("currentSub1", before > 0, page - 1);
    ShowNumber("current", true, page);
    ShowNumber("currentAdd1", after > 0, page + 1);
    ShowNumber("currentAdd2", after > 1, page + 2, after > 3);
    ShowNumber("last", after > 2, count - 1);
    Find("btnRight").SetActive(after > 0);
}

void UIPageSwitch::ShowNumber(std::string_view buttonId, bool isShown, int idx, bool isSkipped) {
    Button& button = Find<Button>(buttonId);
    button.SetActive(isShown);
    button.SetInteractable(!isSkipped);
    button.Label().SetText(isSkipped ? "..." : std::to_string(idx + 1));
}

void UIPageSwitch::SetInkColor(Color ink) {
    for (Image* arrow : FindAll<Image>()) arrow->SetColor(ink);
    for (Text* number : FindAll<Text>()) number->SetColor(ink);
    // Comes last, because the loop above has just given this label the plain ink.
    Find<Button>("current").Label().SetColor(ink.WithAlpha(1));
}
