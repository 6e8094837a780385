#pragma once

#include <functional>

#include "engine/assets/Asset.h"

/// Names one load of an `AssetsHandler`. It is valid from then until it is released.
class AssetHandle {
private:
    friend class AssetsHandler;
    struct Operation;

    std::weak_ptr<Operation> operation;
};

/// Owns what a screen or widget loads by address. Everything arrives in a later frame, in the order asked;
/// releasing a load before then cancels its callback. Art that a node still shows stays valid after its release.
class AssetsHandler {
public:
    AssetsHandler() = default;
    AssetsHandler(const AssetsHandler&) = delete;
    AssetsHandler& operator=(const AssetsHandler&) = delete;

    /// `T` is Sprite, SkeletonData, SoundClip or VideoClip. A failed load calls back with null.
    template <class T>
    AssetHandle Add(const std::string& address, std::function<void(const Asset<T>&)> onComplete = {});

    /// A handle of another handler is ignored.
    void Release(const AssetHandle& handle);
    void Clear();
    /// Like `Clear`, and also unloads what nobody uses any more.
    void Purge();

    bool IsEmpty() const { return operations.empty(); }
    /// Not empty, and everything has arrived.
    bool IsLoaded() const;

private:
    using Operation = AssetHandle::Operation;

    AssetHandle Begin(std::function<void(Operation&)> complete);

    std::vector<std::shared_ptr<Operation>> operations;
};
