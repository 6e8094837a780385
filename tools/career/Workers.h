#pragma once

#include <functional>
#include <string>
#include <vector>

/// Runs `job(0)` to `job(count - 1)` and returns their texts in that order. A process holds only one game, so each job
/// gets a process of its own, `atOnce` of them at a time. Throws when a job fails.
std::vector<std::string> RunInWorkers(int count, int atOnce, const std::function<std::string(int)>& job);
