#pragma once

#include <functional>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/base/Lifetime.h"

class Node;

/// Names one load or instantiation of an `AssetsHandler`. It is valid from then until it is released.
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

    /// Creates under `parent` the layout of that name or, for a rig's address, a Skeleton that shows it.
    template <class T = Node>
    AssetHandle AddInstance(const std::string& address, Node& parent,
                            std::type_identity_t<std::function<void(T&)>> onComplete = {}) {
        return Instantiate(address, parent, [onComplete](Node& instance) {
            if (onComplete) onComplete(dynamic_cast<T&>(instance));
        });
    }

    /// Also destroys what it instantiated. A handle of another handler is ignored.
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
    AssetHandle Instantiate(const std::string& address, Node& parent, std::function<void(Node&)> onComplete);

    std::vector<std::shared_ptr<Operation>> operations;
};
