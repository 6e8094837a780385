#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

/// All that a player would expect to find again: holdings, heroes, settings and every feature's record, as they are in
/// memory.
class Snapshot {
public:
    /// Takes it now, of a game that has logged in.
    Snapshot();

    /// What the next login has read differently, one line each, apart from what a login converts or accrues and from
    /// the paths that contain one of `mayLose`.
    std::vector<std::string> LossesIn(const Snapshot& reloaded, std::span<const std::string_view> mayLose = {}) const;

private:
    void Add(const std::string& name, const std::string& json);

    /// By path, such as "tower/floor".
    std::map<std::string, std::string> values;
};
