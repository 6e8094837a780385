/*
 * Shows the notebook's active task, or a countdown when there is none. Init sets up the widget for
 * a task, Update keeps the time running, and a tap asks Notebook to take the task and opens the
 * gift box if that grants a prize.
 */
#include "seasonpass/notebook/ui/UINotebookTask.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "seasonpass/notebook/Notebook.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UINotebookTask);

void UINotebookTask::Awake() {
    BindButton(*this, [this] { Take(); });
}

void UINotebookTask::Init(std::shared_ptr<NotebookTask> shownTask) {
    // The exchange returns the earlier pointer, and the comparison then sees the new one through a
    // reference.
    const bool isOther = std::exchange(task, std::move(shownTask)) != task;
    empty.SetActive(!task);
    details.SetActive(task != nullptr);
    complete.SetActive(task && task->IsDone());
    if (!task) return;

    const Notebook& notebook = Notebook::Instance();
    title.SetText(task->Title());
    progress.SetCount(std::min(task->count, task->goal), task->goal);
    // Counts the tasks before the active one, which is the 1 taken off: with a maximum of 5 and 3
    // in the pool, it reads 1/5.
    count.SetText(
        Format("{}/{}", notebook.MaxTasksInPool() - Count(notebook.TasksPool()) - 1, notebook.MaxTasksInPool()));
    // A finished task plays its clip at every Init, an unfinished one only when it is new to the
    // widget.
    if (task->IsDone() || isOther) PlayClip(task->IsDone() ? "TaskHeroPassComplete" : "TaskHeroPassNew");
}

void UINotebookTask::Update() {
    Button::Update();
    const TimeSpan left = Notebook::Instance().PurgeTime() - UserData::Time();
    (task ? timer : emptyCaption).SetText(Tr("FrameNotebook.NewTask") + ' ' + TimeString::GetTimeString(left));
}

void UINotebookTask::Take() const {
    // A copy, because taking the task gives this widget the next one.
    const std::shared_ptr<NotebookTask> taken = task;
    const auto prize = taken ? Notebook::Instance().TakeTask(*taken) : std::nullopt;
    if (!prize) return;
    UI::Instance().ShowGiftboxPopup([prize] { prize->Show(); });
}
