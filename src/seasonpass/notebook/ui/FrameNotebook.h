#pragma once

#include "seasonpass/notebook/ui/UINotebookTask.h"
#include "seasonpass/ui/UIHeroPassTask.h"
#include "shell/PopupBase.h"

/// The day's tasks: the notebook's own, and the season pass's daily and weekly one.
class FrameNotebook : public PopupBase {
public:
    void Init(Action onDone) { onClose = std::move(onDone); }
    void Show() override;

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    UINotebookTask& notebookTask = Find<UINotebookTask>("notebookTask");
    UIHeroPassTask& heropassTask1 = Find<UIHeroPassTask>("heropassTask1");
    UIHeroPassTask& heropassTask2 = Find<UIHeroPassTask>("heropassTask2");
    Text& timer = Find<Text>("windowTimer");
    Text& date = Find<Text>("date");
    /// Marks a reward that waits in the season pass.
    Node& sticker2 = Find("sticker2");
};
