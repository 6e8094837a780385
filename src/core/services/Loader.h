#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/Download.h"
#include "engine/base/Service.h"

/// Fetches all remote content in one go, so that nothing is missing once the menus open.
class Loader : public Service<Loader> {
public:
    /// Tells `onDone`, on a later frame, whether anything is missing from the cache.
    void CheckDownload(std::function<void(bool)> onDone);
    /// Retries until everything has arrived, and then runs `onDone`.
    void StartDownload(Action onDone);
    /// All zeros unless an attempt is running.
    DownloadStatus GetDownloadStatus() const { return downloadHandle ? downloadHandle->Status() : DownloadStatus(); }
    /// What stood where the cache folder must be when the last attempt failed, if that is why.
    const std::optional<std::filesystem::path>& CacheBlocker() const { return cacheBlocker; }
    /// Empties the cache.
    void Clear();

private:
    Routine DownloadAll(Action onDone);

    std::shared_ptr<Download> downloadHandle;
    std::optional<std::filesystem::path> cacheBlocker;
};
