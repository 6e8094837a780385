#pragma once

#include <vector>

#include "engine/base/Actor.h"
#include "engine/base/Singleton.h"

/// Gives services and routines their turn in each frame.
class Scheduler : public Singleton<Scheduler> {
public:
    void Add(Actor& service) { services.push_back({&service}); }
    void Add(std::shared_ptr<RoutineTask> task) { tasks.push_back(std::move(task)); }

    /// Starts the new services, then updates all, in the order of their creation.
    void UpdateServices();
    void AdvanceRoutines();

private:
    struct Entry {
        Weak<Actor> service;
        bool isStarted = false;
    };

    std::vector<Entry> services;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
};
