#include "engine/assets/AssetsHandler.h"

#include "engine/anim/Skeleton.h"
#include "engine/assets/Content.h"
#include "engine/scene/Layouts.h"

/// Lives as long as its handler keeps it; a callback that is still due finds it gone.
struct AssetHandle::Operation {
    bool isDone = false;
    std::shared_ptr<const void> asset;
    Weak<Node> instance;
};

AssetHandle AssetsHandler::Begin(std::function<void(Operation&)> complete) {
    AssetHandle handle;
    handle.operation = operations.emplace_back(std::make_shared<Operation>());
    Content::Instance().Defer([pending = handle.operation, complete = std::move(complete)] {
        const auto operation = pending.lock();
        if (!operation) return;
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

template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<Sprite>&)>);
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<SkeletonData>&)>);
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<SoundClip>&)>);
template AssetHandle AssetsHandler::Add(const std::string&, std::function<void(const Asset<VideoClip>&)>);

AssetHandle AssetsHandler::Instantiate(const std::string& address, Node& parent,
                                       std::function<void(Node&)> onComplete) {
    return Begin([address, host = Weak(&parent), onComplete = std::move(onComplete)](Operation& operation) {
        if (!host) return;
        // A missing rig still gives a skeleton, because flow waits on its events.
        const bool isLayout = Layouts::Instance().FindLayout(address) != nullptr;
        Node& instance = isLayout ? host->Add(address) : host->Add<Skeleton>();
        if (!isLayout) static_cast<Skeleton&>(instance).SetData(address);
        operation.instance = &instance;
        onComplete(instance);
    });
}

void AssetsHandler::Release(const AssetHandle& handle) {
    const auto operation = handle.operation.lock();
    if (std::erase(operations, operation) > 0 && operation->instance) operation->instance->Destroy();
}

void AssetsHandler::Clear() {
    for (const auto& operation : std::exchange(operations, {})) {
        if (operation->instance) operation->instance->Destroy();
    }
}

void AssetsHandler::Purge() {
    Clear();
    Content::Instance().UnloadUnused();
}

bool AssetsHandler::IsLoaded() const {
    return !IsEmpty() && std::ranges::all_of(operations, [](const auto& operation) { return operation->isDone; });
}
