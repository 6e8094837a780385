#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "seasonpass/notebook/NotebookTask.h"

struct GiftData;

/// The "notebook" record.
struct NotebookSaveData {
    static constexpr int VERSION = 2;

    int version = 0;
    std::vector<std::shared_ptr<NotebookTask>> tasks;
    std::vector<NotebookTask::Data> tasksPool;
    DateTime purgeTime;

    static std::string Serialize();
    void Fields(Record& r);
};

/// One small task at a time, each paying a gift box, from a pool that is drawn anew every six hours.
class Notebook : public Service<Notebook> {
public:
    using Task = NotebookTask;
    using Reward = NotebookReward;

    struct TitleData {
        std::vector<Reward> rewards;

        void Fields(Record& r);
    };

    /// The gifts that a taken task has granted.
    struct Prize {
        std::vector<const GiftData*> gifts;
        bool isTutorial = false;

        /// Opens the gift box on screen.
        void Show() const;
    };

    Notebook();

    void InitTitleData(const std::string& json);
    /// Takes the "notebook" record, empty at first start.
    void Init(const std::string& json);

    /// The active task, or none once the pool is used up.
    const std::vector<std::shared_ptr<Task>>& Tasks() const { return state.tasks; }
    /// What is still to come in this window.
    const std::vector<Task::Data>& TasksPool() const { return state.tasksPool; }
    int MaxTasksInPool() const { return maxTasksInPool; }
    /// The end of the window.
    DateTime PurgeTime() const { return state.purgeTime; }
    bool HasReward() const;

    /// Starts a new window, and saves. Until the tutorial has shown the notebook, the task is the tutorial's.
    void Restart();
    /// Grants a finished task's gifts, moves on to the next task and saves. Nothing unless it is the active task.
    std::optional<Prize> TakeTask(const Task& task);
    /// Counts the finished match, and saves.
    void UpdateTasks(bool isVictory);
    /// Counts one upgrade of a hero's level.
    void UpdateLevelTask();

    /// The active task has been replaced.
    Event<> onTasksUpdate;

private:
    friend NotebookSaveData;

    void Update() override;
    void RefreshTasksPool();
    void RefreshTasks();
    void Save() const;

    std::vector<Task::Data> tasksData;  ///< The tutorial's task first.
    int maxTasksInPool = 0;
    TitleData data;
    Reward reward;
    NotebookSaveData state;
    bool isInitialized = false;
};
