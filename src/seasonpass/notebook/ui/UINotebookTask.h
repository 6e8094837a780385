#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "shell/widgets/ProgressBar.h"

struct NotebookTask;

/// The notebook's active task or, without one, the time until the next. A tap takes a finished task's gift box.
class UINotebookTask : public Button {
public:
    void Init(std::shared_ptr<NotebookTask> shownTask);

private:
    void Awake() override;
    void Update() override;
    void Take() const;

    Node& details = Find("details");
    Text& title = Find<Text>("title");
    ProgressBar& progress = Find<ProgressBar>("progress");
    Text& timer = Find<Text>("timer");
    Text& count = Find<Text>("count");
    Node& complete = Find("complete");
    Node& empty = Find("empty");
    Text& emptyCaption = Find<Text>("emptyCaption");

    std::shared_ptr<NotebookTask> task;
};
