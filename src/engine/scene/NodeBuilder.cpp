/*
 * Turns a layout element into a node with its subtree, children before parents. Build gathers what
 * the element, the layouts it stands on, their styles and the enclosing elements say into one
 * Settings, builds the children and then calls the class's factory. The finished children wait in
 * `pending` until the constructor of `Node` collects them through Equip. Configure runs last and
 * applies the attributes, then the overrides that no child took while it was being built.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"

namespace {

/// Deeper than any real layout: reached only by one that contains itself.
constexpr int MAX_NESTING = 64;

NodeTypes::Factory FactoryOf(const std::vector<const Blueprint*>& lineage) {
    // The search starts at the element itself, so a class registered under a layout's own name is
    // preferred to the class that the layout is based on.
    for (auto element = lineage.rbegin(); element != lineage.rend(); ++element) {
        if (const auto factory = NodeTypes::FactoryOf((*element)->tag)) return factory;
    }
    lineage.front()->source.Fail(Format("<{}> is neither a registered class nor a layout", lineage.front()->tag));
}

}  // namespace

// For an element OkButton whose layout has the root Button, with no layout called Button, the
// result is the root and then the element. Build adds their settings in this order, so the later
// ones win.
std::vector<const Blueprint*> NodeBuilder::Lineage(const Blueprint& element) {
    std::vector<const Blueprint*> lineage{&element};
    while (const Blueprint* base = Layouts::Instance().FindLayout(lineage.front()->tag)) {
        if (std::ranges::count(lineage, base) > 0) break;
        lineage.insert(lineage.begin(), base);
    }
    return lineage;
}

/// Everything that is said about one node, sorted into its own attributes and those meant for its parts.
struct NodeBuilder::Settings {
    Attributes attributes;
    std::list<Override> overrides;

    void Add(const Attribute& attribute, int depth = 0) {
        const std::string_view name = attribute.name;
        if (name == "style") {
            // Reached when a style arrives as an override, such as `label.style`; it is expanded
            // after the part's own attributes and so wins over them.
            AddStyles(attribute.value, attribute.source, depth + 1);
        } else if (const size_t dot = name.find('.'); dot != name.npos) {
            // The first dot alone splits: `row.label.text` goes to the part `row` as `label.text`,
            // and is split again there.
            overrides.push_back(
                {name.substr(0, dot), {std::string(name.substr(dot + 1)), attribute.value, attribute.source}});
        } else if (name != "slot" && name != "deferred") {
            attributes.Add(attribute);
        }
    }

    /// An element's styles come first, so that its own attributes win.
    void Add(const Blueprint& element, int depth = 0) {
        AddStyles(element.ValueOf("style"), element.source, depth + 1);
        for (const Attribute& attribute : element.attributes) {
            if (attribute.name != "style") Add(attribute, depth);
        }
    }

    void AddStyles(std::string_view names, const SourceLine& source, int depth = 0) {
        // Each style that extends another raises the depth, so a cycle ends here and not in
        // endless recursion.
        if (depth > MAX_NESTING) source.Fail("the style extends itself");
        for (const std::string_view name : Split(names)) {
            const Blueprint* style = Layouts::Instance().FindStyle(name);
            if (!style) source.Fail(Format("the theme has no style \"{}\"", name));
            Add(*style, depth);
        }
    }
};

void NodeBuilder::Restyle(Node& node, std::string_view styles) {
    Settings settings;
    settings.AddStyles(styles, node.blueprint->source);
    Configure(node, settings);
}

void NodeBuilder::Configure(Node& node, Settings& settings) {
    node.Configure(settings.attributes);
    settings.attributes.RequireAllRead(node.blueprint->tag);
    // What is left is meant for parts that were not built from elements just now, such as a button's label.
    for (Override& change : settings.overrides) {
        if (change.isUsed) continue;
        Node* part = node.TryFind(change.part);
        if (!part) change.attribute.source.Fail(Format("<{}> has no part \"{}\"", node.blueprint->tag, change.part));
        Settings late;
        late.Add(change.attribute);
        Configure(*part, late);
    }
}

std::unique_ptr<Node> NodeBuilder::Build(const Blueprint& element, int scope) {
    return Build(element, scope, {}, nullptr);
}

std::unique_ptr<Node> NodeBuilder::Build(const Blueprint& element, int scope, const Overrides& inherited, Node** slot) {
    // Children from a layout file are built one scope deeper than the element that uses it, so a
    // layout that contains itself runs into the limit.
    if (scope > MAX_NESTING) element.source.Fail("the layout contains itself");
    const auto lineage = Lineage(element);

    Settings settings;
    for (const Blueprint* layer : lineage) settings.Add(*layer);
    Overrides forOthers;
    for (Override* change : inherited) {
        if (change->part == element.ValueOf("id")) {
            // Taking an override ends its way down: the elements below this one do not get it, and
            // Configure skips it for the node that it came from.
            change->isUsed = true;
            settings.Add(change->attribute);
        } else {
            forOthers.push_back(change);
        }
    }
    // Those from further out come last, and so win.
    Overrides passedDown;
    for (Override& change : settings.overrides) passedDown.push_back(&change);
    passedDown.insert(passedDown.end(), forOthers.begin(), forOthers.end());

    // A deferred element's own children are built from it later, straight into the node (`Node::BuildDeferredParts`).
    const bool isDeferred = element.ValueOf("deferred") == "true";
    if (isDeferred && lineage.size() > 1) element.source.Fail("only an element of a class can defer its children");
    const NodeTypes::Factory factory = FactoryOf(lineage);
    auto children = isDeferred ? std::vector<std::unique_ptr<Node>>() : BuildChildren(lineage, scope, passedDown, slot);
    // Set only once the children are complete, because building each of them goes through
    // `pending` too.
    pending = {&element, std::move(children)};
    std::unique_ptr<Node> node = factory();
    node->scope = scope;
    node->hasDeferredParts = isDeferred && !element.children.empty();
    Configure(*node, settings);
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
        // A layer's children go into the slot found in the layers before it. If the layout Panel
        // marks its part Body as the slot, a Text written inside a Panel element ends up in Body.
        // The host's constructor has already run by then, so its fields cannot have bound these
        // children.
        Node* const host = slot;
        for (const Blueprint& element : layer->children) {
            // A slot marked among the element's own children belongs to the layout in whose file
            // they are written, hence the caller's pointer for them.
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
