#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/Cache.h"
#include "bake/Files.h"

namespace bake {

/// Runs the steps' tasks on every core and keeps the output folder and its catalog in step with what they make.
class Pipeline {
public:
    Pipeline(fs::path sourceFolder, fs::path outFolder, const fs::path& cacheFolder);

    /// The content folder.
    const fs::path& Source() const { return source; }

    /// Adds work for `Run`. A failure of it is reported against `place` unless it names its own.
    void Queue(std::string place, std::function<void()> task);

    /// From inside a task: publishes the assets that `make` returns. `make` is skipped when the cache has seen
    /// `inputs`, which must therefore hold everything the assets depend on, their addresses included.
    void Produce(const std::string& inputs, const std::function<Assets()>& make);
    /// From inside a task: publishes an asset that is too cheap to cache.
    void Publish(const Asset& asset);
    /// Whether a JPEG at this address has its reduced levels beside it, as every PNG has.
    bool IsLevelled(const std::string& address) const;
    /// From inside a task: writes a file that the catalog does not list.
    void Write(const fs::path& relative, std::string_view bytes);

    /// Runs the tasks, writes the catalog and removes stale files. Returns the errors, a line each.
    std::vector<std::string> Run();

private:
    struct Task {
        std::string place;
        std::function<void()> run;
    };

    void RunTasks();
    void RemoveStaleFiles() const;
    void WriteLayoutPack();
    bool IsPackaged(const std::string& address) const;

    fs::path source;
    fs::path out;
    Cache cache;
    std::vector<std::string> packagedPrefixes;
    std::vector<std::string> levelledPrefixes;
    std::vector<Task> tasks;

    std::mutex mutex;  ///< Guards the members below.
    std::map<std::string, Json> catalog;
    std::set<fs::path> written;
    std::set<std::string> errors;
};

}  // namespace bake
