#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Blueprint.h"

class Node;

/// Makes nodes from layout elements, children first. Whatever is wrong with a layout throws ContentError.
class NodeBuilder : public Singleton<NodeBuilder> {
public:
    std::unique_ptr<Node> Build(const Blueprint& element, int scope);

    /// Called by the constructor of `Node`: hands it the children that were built for it.
    void Equip(Node& node);

    /// The layout files that `element` stands on, and then the element itself: the most basic first.
    static std::vector<const Blueprint*> Lineage(const Blueprint& element);
    /// Applies styles to a node that already exists.
    static void Restyle(Node& node, std::string_view styles);

private:
    /// `part.name="value"`, on its way down to the element with the id `part`.
    struct Override {
        std::string_view part;
        Attribute attribute;
        bool isUsed = false;
    };

    /// What the node under construction is made from.
    struct Parts {
        const Blueprint* element = nullptr;
        std::vector<std::unique_ptr<Node>> children;
    };

    using Overrides = std::vector<Override*>;
    struct Settings;

    static void Configure(Node& node, Settings& settings);

    std::unique_ptr<Node> Build(const Blueprint& element, int scope, const Overrides& inherited, Node** slot);
    std::vector<std::unique_ptr<Node>> BuildChildren(const std::vector<const Blueprint*>& lineage, int scope,
                                                     const Overrides& overrides, Node** outerSlot);

    Parts pending;
};
