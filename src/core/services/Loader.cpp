/*
 * Downloads in a coroutine that starts one attempt after another until one succeeds. The current
 * attempt is kept in a member, so its status can be read meanwhile.
 */
#include "core/services/Loader.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"

void Loader::CheckDownload(std::function<void(bool)> onDone) {
    After(0, [onDone = std::move(onDone)] { onDone(Content::Instance().DownloadSize() > 0); });
}

void Loader::StartDownload(Action onDone) {
    StartRoutine(DownloadAll(std::move(onDone)));
}

void Loader::Clear() {
    Content::Instance().ClearCache();
}

Routine Loader::DownloadAll(Action onDone) {
    while (true) {
        downloadHandle = Content::Instance().StartDownload();
        // Waiting at least once keeps an attempt that fails at once from spinning within the frame.
        do {
            co_await NextFrame();
        } while (!downloadHandle->IsDone());
        // Takes the handle out as it is read, so the status is back to zeros between attempts.
        const bool hasFailed = std::exchange(downloadHandle, nullptr)->HasFailed();
        // A success also clears the blocker left by an earlier failure.
        cacheBlocker = hasFailed ? Content::Instance().CacheBlocker() : std::nullopt;
        if (!hasFailed) break;
        Log::Warn("DOWNLOAD FAILED. RETRYING...");
    }
    Run(onDone);
}
