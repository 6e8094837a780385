/*
 * Gathers three tasks in one popup: the notebook's active one and the first free daily and weekly
 * task of the season pass. Refresh pulls them from the two services when the popup opens and
 * whenever either service reports a change, while Update renews only the texts that depend on time
 * and the pass's reward mark. Taking a pass task goes through the click handler here; the
 * notebook's widget handles its own tap.
 */
#include "seasonpass/notebook/ui/FrameNotebook.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"
#include "matchflow/tutorial/Tutorial.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/notebook/Notebook.h"
#include "shell/UI.h"

REGISTER_NODE(FrameNotebook);

namespace {

/// The notebook's stamp, in the player's language: "18 Dec", "18 dic".
std::string DateStamp(const DateTime& time) {
    return Tr("FrameNotebook.Date", time.Day(), Tr(Format("FrameNotebook.Month{}", time.Month())));
}

void OnHeropassTaskClick(UIHeroPassTask& row) {
    // Held, because taking the task gives the row another.
    const std::shared_ptr<HeroPassTask> task = row.Task();  // NOLINT(performance-unnecessary-copy-initialization)
    const int points = HeroPass::Instance().TakeTask(*task);
    if (points > 0) UI::Instance().ShowRewardPopup(Currency::Type::HERO_POINTS, points);
}

void ShowFirstFreeTask(UIHeroPassTask& row, const HeroPassTasks& tasks) {
    // Finds the first task whose isPremium is false. If there is none, the row gets null and shows
    // its empty state.
    const auto first = std::ranges::find(tasks, false, &HeroPassTask::isPremium);
    row.Init(first != tasks.end() ? *first : nullptr, OnHeropassTaskClick);
    // Has to follow Init, because the row starts its count only when it holds a task.
    row.PlayAnim();
}

}  // namespace

void FrameNotebook::Awake() {
    Bind("btnHeropass", [] { UI::Instance().ShowHeroPass(); });
    const auto refresh = [this] {
        // Changes while the popup is closed can be ignored, since Show refreshes anyway.
        if (IsOpen()) Refresh();
    };
    Notebook::Instance().onTasksUpdate.Subscribe(*this, refresh);
    HeroPass::Instance().onTasksChanged.Subscribe(*this, refresh);
}

void FrameNotebook::Show() {
    PopupBase::Show();
    Refresh();
    // Comes after Refresh, so that the widget handed to the tutorial already holds the active
    // task.
    Tutorial::Instance().Show(Tutorial::StepType::NOTEBOOK, &notebookTask);
}

void FrameNotebook::Refresh() {
    const auto& tasks = Notebook::Instance().Tasks();
    notebookTask.Init(tasks.empty() ? nullptr : tasks.front());
    ShowFirstFreeTask(heropassTask1, HeroPass::Instance().DayTasks());
    ShowFirstFreeTask(heropassTask2, HeroPass::Instance().WeekTasks());
}

void FrameNotebook::Update() {
    const HeroPass& pass = HeroPass::Instance();
    const DateTime now = UserData::Time();
    timer.SetText(TimeString::GetTimeStringShort(Notebook::Instance().PurgeTime() - now));
    date.SetText(DateStamp(now));
    // The rows don't know when their tasks end, so the popup passes them the end of the day or
    // week.
    heropassTask1.UpdateTimer(pass.DayTime());
    heropassTask2.UpdateTimer(pass.WeekTime());
    sticker2.SetActive(pass.HasReward());
}
