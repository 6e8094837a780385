/*
 * Shows the advanced tasks as pages and lets the player collect their hero points. A click raises
 * the balance at once, but the sum is only kept here, and Finish sends it as one request. Finish
 * must therefore run before the screen goes, and before the next Init, which adds to the same
 * list.
 */
#include "matchflow/result/UIResultTasks.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "engine/scene/Input.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/ui/UIHeroPassTask.h"
#include "shell/UI.h"

REGISTER_NODE(UIResultTasks);

namespace {

constexpr float PAGE_SECONDS = 1.5f;

DateTime EndOf(HeroPassTask::Kind kind) {
    const HeroPass& pass = HeroPass::Instance();
    if (kind == HeroPassTask::Kind::DAILY) return pass.DayTime();
    return kind == HeroPassTask::Kind::WEEKLY ? pass.WeekTime() : pass.MonthTime();
}

}  // namespace

void UIResultTasks::Awake() {
    onPageChange.Subscribe([this](int index) {
        if (index < Count(tasks)) tasks[index]->PlayAnim();
    });
}

void UIResultTasks::Init(const HeroPassTasks& updated) {
    SetActive(!updated.empty());
    if (updated.empty()) return;

    for (const auto& task : updated) {
        UIHeroPassTask& card = Content().Add("ResultTaskPage").Find<UIHeroPassTask>("card");
        card.Init(task, [this](const UIHeroPassTask& clicked) { OnTaskClick(clicked); });
        tasks.push_back(&card);
    }
    SetPage(0, false);
    tasks.front()->PlayAnim();
    turning = StartRoutine(TurnPages());
}

Routine UIResultTasks::TurnPages() {
    // Three cards turn after 1.5 and 3 seconds, and the routine ends on the last one.
    while (Page() + 1 < Count(tasks)) {
        co_await Seconds(PAGE_SECONDS);
        SetPage(Page() + 1);
    }
}

void UIResultTasks::Update() {
    ScrollView::Update();
    // One press inside the view ends the turning until the next Init, so pages do not move under
    // the player's finger.
    if (Input::WasPressed() && ContainsCanvasPoint(Input::Position())) turning.Stop();
    for (UIHeroPassTask* card : tasks) card->UpdateTimer(EndOf(card->Task()->kind));
}

void UIResultTasks::OnTaskClick(const UIHeroPassTask& card) {
    // A task that has been taken, or whose period has ended meanwhile, is worth nothing.
    const int points = card.Task()->Reward();
    if (points <= 0) return;
    collectedHeroPoints += points;
    UserData::Instance().AddBalance(Currency::Type::HERO_POINTS, points);
    HeroPass::Instance().RemoveTask(*card.Task());
    UI::Instance().ShowRewardBubble(Currency::Type::HERO_POINTS, points, &card);
}

void UIResultTasks::Finish() {
    // The list holds plain pointers to the cards that Update walks, so it is emptied along with
    // them.
    tasks.clear();
    Content().DestroyChildren();
    // A task is removed from the pass only when it paid points, so with none collected there is
    // nothing to save either.
    if (collectedHeroPoints == 0) return;
    Net::Instance().RequestAddItem(Currency::GetItemId(Currency::Type::HERO_POINTS),
                                   std::exchange(collectedHeroPoints, 0));
    HeroPass::Instance().Save();
}
