#include "engine/scene/NodeBuilder.h"

#include <list>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"

namespace {

/// Deeper than any real layout: reached only by one that contains itself.
constexpr int MAX_NESTING = 64;

NodeTypes::Factory FactoryOf(const std::vector<const Blueprint*>& lineage) {
    for (auto element = lineage.rbegin(); element != lineage.rend(); ++element) {
        if (const auto factory = NodeTypes::FactoryOf((*element)->tag)) return factory;
    }
    lineage.front()->source.Fail(Format("<{}> is neither a registered class nor a layout", lineage.front()->tag));
}

}  // namespace

std::vector<const Blueprint*> NodeBuilder::Lineage(const Blueprint& element) {
    std::vector<const Blueprint*> lineage{&element};
    while (const Blueprint* base = Layouts::Instance().FindLayout(lineage.front()->tag)) {
        if (std::ranges::count(lineage, base) > 0) break;
        lineage.insert(lineage.begin(), base);
    }
    return lineage;
}

void NodeBuilder::AddStyles(std::string_view names, const SourceLine& source, Attributes& attributes, int depth) {
    if (depth > MAX_NESTING) source.Fail("the style extends itself");
    for (const std::string_view name : Split(names)) {
        const Blueprint* style = Layouts::Instance().FindStyle(name);
        if (!style) source.Fail(Format("the theme has no style \"{}\"", name));
        AddStyles(style->ValueOf("style"), style->source, attributes, depth + 1);
        for (const Attribute& attribute : style->attributes) {
            if (attribute.name != "style") attributes.Add(attribute);
        }
    }
}

std::unique_ptr<Node> NodeBuilder::Build(const Blueprint& element, int scope) {
    return Build(element, scope, {}, nullptr);
}

std::unique_ptr<Node> NodeBuilder::Build(const Blueprint& element, int scope, const Overrides& inherited, Node** slot) {
    if (scope > MAX_NESTING) element.source.Fail("the layout contains itself");
    const auto lineage = Lineage(element);

    Attributes attributes;
    std::list<Override> own;
    const auto add = [&](const Attribute& attribute) {
        const std::string_view name = attribute.name;
        if (const size_t dot = name.find('.'); dot != name.npos) {
            own.push_back(
                {name.substr(0, dot), {std::string(name.substr(dot + 1)), attribute.value, attribute.source}});
        } else if (name != "style" && name != "slot") {
            attributes.Add(attribute);
        }
    };
    for (const Blueprint* layer : lineage) {
        AddStyles(layer->ValueOf("style"), layer->source, attributes);
        for (const Attribute& attribute : layer->attributes) add(attribute);
    }
    Overrides passedDown;
    for (Override* change : inherited) {
        if (change->part != element.ValueOf("id")) {
            passedDown.push_back(change);
            continue;
        }
        change->isUsed = true;
        if (change->attribute.name == "style") AddStyles(change->attribute.value, change->attribute.source, attributes);
        add(change->attribute);
    }
    // Those from further out come last, and so win.
    for (auto change = own.rbegin(); change != own.rend(); ++change) passedDown.insert(passedDown.begin(), &*change);

    auto children = BuildChildren(lineage, scope, passedDown, slot);
    for (const Override& change : own) {
        if (!change.isUsed) change.attribute.source.Fail(Format("<{}> has no part \"{}\"", element.tag, change.part));
    }

    const NodeTypes::Factory factory = FactoryOf(lineage);
    pending = {&element, std::move(children)};
    std::unique_ptr<Node> node = factory();
    node->scope = scope;
    node->Configure(attributes);
    attributes.RequireAllRead(element.tag);
    if (slot && element.ValueOf("slot") == "true") *slot = node.get();
    return node;
}

std::vector<std::unique_ptr<Node>> NodeBuilder::BuildChildren(const std::vector<const Blueprint*>& lineage, int scope,
                                                              const Overrides& overrides, Node** outerSlot) {
    std::vector<std::unique_ptr<Node>> children;
    Node* slot = nullptr;
    for (const Blueprint* layer : lineage) {
        // The element's own children were written in the file that uses it; the others come from one file further in.
        const bool isOwn = layer == lineage.back();
        Node* const host = slot;
        for (const Blueprint& element : layer->children) {
            auto child = Build(element, isOwn ? scope : scope + 1, overrides, isOwn ? outerSlot : &slot);
            if (host) {
                host->Attach(std::move(child));
            } else {
                children.push_back(std::move(child));
            }
        }
    }
    return children;
}

void NodeBuilder::Equip(Node& node) {
    Parts parts = std::exchange(pending, {});
    node.blueprint = parts.element;
    for (auto& child : parts.children) node.Attach(std::move(child));
}
