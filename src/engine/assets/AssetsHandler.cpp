/*
 * Defers each load through Content and keeps the result in an Operation until it is released or
 * cleared. The handler owns the operations; handles and deferred callbacks only refer to them
 * weakly, so dropping one cancels a load still due.
 */
#include "engine/assets/AssetsHandler.h"

#include "engine/assets/Content.h"

/// Lives as long as its handler keeps it; a callback that is still due finds it gone.
struct AssetHandle::Operation {
    bool isDone = false;
    std::shared_ptr<const void> asset;
};

AssetHandle AssetsHandler::Begin(std::function<void(Operation&)> complete) {
    AssetHandle handle;
    handle.operation = operations.emplace_back(std::make_shared<Operation>());
    Content::Instance().Defer([pending = handle.operation, complete = std::move(complete)] {
        const auto operation = pending.lock();
        if (!operation) return;
        // Set first, so that IsLoaded counts this operation when the callback asks. A failed load
        // counts as done too.
        operation->isDone = true;
        complete(*operation);
    });
    return handle;
}

template <class T>
AssetHandle AssetsHandler::Add(const std::string& address, std::function<void(const Asset<T>&)> onComplete) {
    return Begin([address, onComplete = std::move(onComplete)](Operation& operation) {
        const Asset<T> asset = Content::Instance().Load<T>(address);
        operation.asset = asset;
        if (onComplete) onComplete(asset);
    });
}

// The template's body is visible only here, so each asset type needs its own line.
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<Sprite>&)>);
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<SkeletonData>&)>);
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<SoundClip>&)>);
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<VideoClip>&)>);

void AssetsHandler::Release(const AssetHandle& handle) {
    // A handle whose operation is gone locks to null, which matches nothing in the list.
    std::erase(operations, handle.operation.lock());
}

void AssetsHandler::Clear() {
    operations.clear();
}

void AssetsHandler::Purge() {
    // The handler's own references must go first, or they would still hold its assets.
    Clear();
    Content::Instance().UnloadUnused();
}

bool AssetsHandler::IsLoaded() const {
    return !IsEmpty() && std::ranges::all_of(operations, [](const auto& operation) { return operation->isDone; });
}
