/*
 * A drawing is copied into a new document in one skin, with names substituted, repeats and
 * conditions worked out, and references replaced by their content. `Dress` builds the context of
 * names and parts, then `AddDrawing` walks the source through `AddChildren`, `AddElement` and
 * `AddCopy`, which call each other down the tree. `<use>`, `<picture>` and `<figure>` become
 * groups filled from parts or from other drawings. What is referred to by `url(#id)` or `href` is
 * expanded into `definitions` under an id made from its content. `Frame` works out the size along
 * the way.
 */
#include "bake/art/Expander.h"

#include "bake/art/Rig.h"
#include "bake/art/Shorthand.h"

namespace bake {
namespace {

// Counts nested elements of any kind, not just references, since `AddElement` adds one for each
// level. A part that reaches itself would otherwise recurse until the stack ran out.
constexpr int DEEPEST_NESTING = 80;

/// Elements that draw nothing where they stand. Those that matter are reached by id or by name.
bool IsPassive(std::string_view tag) {
    static const std::set<std::string_view> TAGS = {
        "defs", "skin",   "costume", "palette", "title",          "desc",           "metadata", "symbol",
        "mask", "filter", "pattern", "marker",  "linearGradient", "radialGradient", "clipPath"};
    // Elements with a namespace prefix, such as an editor's own data, are passive too.
    return TAGS.contains(tag) || tag.find(':') != std::string_view::npos;
}

// Leaves out what the expansion itself uses up, and any prefixed name. `CopyAttributes` renames
// `xlink:href` before it asks, so that one survives.
bool IsCopied(std::string_view attribute) {
    static const std::set<std::string_view> CONSUMED = {"for", "variants", "with", "if", "xmlns"};
    return !CONSUMED.contains(attribute) && attribute.find(':') == std::string_view::npos;
}

std::string Ink(const Scope& scope) {
    return ToText(scope.Get("ink"));
}

/// A group that applies an element's `x` and `y`, inside its own transform as SVG's `use` has it.
pugi::xml_node OffsetGroup(pugi::xml_node element) {
    // With neither offset the element itself is returned, and the caller fills it directly.
    if (!element.attribute("x") && !element.attribute("y")) return element;
    pugi::xml_node group = element.append_child("g");
    const Matrix offset = Matrix().Translate(element.attribute("x").as_double(), element.attribute("y").as_double());
    SetAttribute(group, "transform", offset.Text());
    return group;
}

/// Replaces the groups under `owner` by their shapes, which take over the groups' transforms.
void Ungroup(pugi::xml_node owner) {
    // Nested groups move up to `owner` and are taken apart in a later round. A shape in scale(2)
    // inside translate(1,0) ends with the translate first and the scale after it, which is the
    // order in which nesting applies them.
    while (const pugi::xml_node group = owner.child("g")) {
        while (const pugi::xml_node child = group.first_child()) {
            const std::string outer = group.attribute("transform").value();
            SetAttribute(child, "transform", outer + child.attribute("transform").value());
            owner.append_move(child);
        }
        owner.remove_child(group);
    }
}

/// Replaces a group's bones by the shapes of one moment.
void Freeze(pugi::xml_node group, const std::string& pose) {
    // The pose has to be taken before the children are removed, because the rig is read from them.
    const std::string markup = Rig(group).Pose(pose);
    group.remove_children();
    group.append_buffer(markup.data(), markup.size(), pugi::parse_default | pugi::parse_fragment);
}

}  // namespace

// A `viewBox` sets the view and the size, then `width` and `height` override the size alone. With
// a 100 by 50 view, a lone width of 200 gives height 100, and a lone height of 100 gives width
// 200.
Frame Frame::Of(pugi::xml_node element, const Frame& fallback) {
    Frame frame = fallback;
    if (const auto viewBox = element.attribute("viewBox")) {
        frame.view = Box::Parse(viewBox.value());
        frame.width = frame.view.width;
        frame.height = frame.view.height;
    }
    const auto width = element.attribute("width");
    const auto height = element.attribute("height");
    // Neither a `viewBox` nor the fallback gave a size, so both `width` and `height` are needed
    // and become the view.
    if (frame.width == 0) {
        frame.view = {0, 0, width.as_double(), height.as_double()};
        if (frame.view.width <= 0 || frame.view.height <= 0) throw std::runtime_error("the drawing has no size");
    }
    if (width || height) {
        const double aspect = frame.view.width / frame.view.height;
        frame.width = width.as_double(height.as_double() * aspect);
        frame.height = height.as_double(frame.width / aspect);
    }
    // Density is not taken from the fallback: an element that does not state it gets 1.
    frame.density = element.attribute("data-density").as_double(1);
    return frame;
}

Expander::Expander(const Library& sources, const Drawing& drawing, const std::string& skin) : library(sources) {
    // The body needs a parent of its own, because `AddDrawing` appends to one and the rig is later
    // read from `Body().parent()`.
    const pugi::xml_node holder = document.append_child("g");
    frame = AddDrawing(drawing, holder, Dress(drawing, skin, 0));
    body = holder.first_child();
}

std::string Expander::Definitions() const {
    return Markup(definitions);
}

void Expander::Context::Adopt(pugi::xml_node element, const Scope& names) {
    const std::string_view list = element.attribute("with").value();
    // Evaluated in full before `scope` changes, as `names` may be this context's own scope. Only
    // the names listed in `with` are taken over, so the rest of the caller's scope stays out of
    // the drawing.
    const Scope bound = Bind(list, names);
    for (const std::string& binding : Split(list)) {
        const std::string name = binding.substr(0, binding.find(':'));
        scope = scope.With(name, bound.Get(name));
    }
    parts.push_back(std::make_shared<Parts>(CollectParts(element)));
}

Expander::Context Expander::Dress(const Drawing& drawing, const std::string& skin, int depth) const {
    Context context{drawing.scope.With("skin", skin), {}, depth};
    // Parts are pushed from weakest to strongest: the surroundings of the `<svg>`, the `<svg>`,
    // each costume in the order worn, and last the skin itself.
    for (const pugi::xml_node owner : {drawing.svg.parent(), drawing.svg}) {
        context.parts.push_back(std::make_shared<Parts>(CollectParts(owner)));
    }
    const pugi::xml_node changes = drawing.svg.find_child_by_attribute("skin", "name", skin.c_str());
    // The base may go undeclared. `changes` is then a null node, whose attributes pugixml reads as
    // empty.
    if (!changes && skin != "base") throw std::runtime_error("'" + drawing.address + "' has no skin '" + skin + "'");
    Blame([&] { return library.Place(changes); },
          [&] {
              for (const std::string& costume : Split(changes.attribute("wear").value())) {
                  // Looked up in the context as it stands, so a costume may come from one put on
                  // before it.
                  context.Adopt(FindPart(costume, context), context.scope);
              }
              context.Adopt(changes, context.scope);
          });
    return context;
}

const Drawing& Expander::FindDrawing(const std::string& address) const {
    const auto found = library.Drawings().find(address);
    if (found == library.Drawings().end()) throw std::runtime_error("nothing is drawn at '" + address + "'");
    return found->second;
}

pugi::xml_node Expander::FindPart(const std::string& id, const Context& context) const {
    // Goes backwards so that the latest addition wins. The library's shared parts are tried only
    // when no part of the context has the id.
    for (auto parts = context.parts.rbegin(); parts != context.parts.rend(); ++parts) {
        if (const auto part = (*parts)->find(id); part != (*parts)->end()) return part->second;
    }
    const auto shared = library.SharedParts().find(id);
    if (shared == library.SharedParts().end()) throw std::runtime_error("unknown id '" + id + "'");
    return shared->second;
}

Frame Expander::AddDrawing(const Drawing& drawing, pugi::xml_node parent, const Context& context) {
    pugi::xml_node group = parent.append_child("g");
    CopyAttributes(drawing.svg, group, context);
    AddChildren(drawing.svg, group, context);
    // Read from the copy rather than the source, so names used in `viewBox` or the sizes have been
    // substituted.
    return Frame::Of(group, {});
}

void Expander::AddChildren(pugi::xml_node source, pugi::xml_node parent, const Context& context) {
    for (const pugi::xml_node child : source.children()) {
        const std::string_view tag = child.name();
        if (child.type() != pugi::node_element) {
            const std::string text = Splice(child.value(), "{", context.scope);
            parent.append_child(pugi::node_pcdata).set_value(text.c_str());
        } else if (tag == "style" || tag == "defs") {
            // Of a `<defs>`, only its first `<style>` is copied here. Its other content is brought
            // in by `DefinePart` when something refers to it.
            if (const auto style = tag == "style" ? child : child.child("style")) definitions.append_copy(style);
        } else if (!IsPassive(tag)) {
            AddElement(child, parent, context);
        }
    }
}

void Expander::AddElement(pugi::xml_node source, pugi::xml_node parent, const Context& context) {
    Blame([&] { return library.Place(source); },
          [&] {
              if (context.depth > DEEPEST_NESTING) throw std::runtime_error("this part contains itself");
              for (const Scope& turn : Repeats(source, context.scope)) {
                  // `with` is bound for each turn of the repeat and before `if` is tested, so a
                  // condition can use both the turn's names and the bound ones. A turn whose
                  // condition is false adds nothing.
                  const Context inner{Bind(source.attribute("with").value(), turn), context.parts, context.depth + 1};
                  const auto condition = source.attribute("if");
                  if (!condition || IsTrue(Evaluate(condition.value(), inner.scope))) AddCopy(source, parent, inner);
              }
          });
}

void Expander::AddCopy(pugi::xml_node source, pugi::xml_node parent, const Context& context) {
    const std::string_view tag = source.name();
    const bool isComposed = tag == "use" || tag == "picture" || tag == "figure";
    pugi::xml_node element = parent.append_child(isComposed ? "g" : source.name());
    CopyAttributes(source, element, context);
    if (tag == "use") {
        FillUse(element, context);
    } else if (tag == "picture") {
        FillPicture(source, element, context);
    } else if (tag == "figure") {
        FillFigure(source, element, context);
    } else {
        AddChildren(source, element, context);
        // Other elements may refer to a part by `href` too. It is expanded into the definitions,
        // and the reference is changed to the new id.
        if (const std::string_view href = element.attribute("href").value(); href.starts_with('#')) {
            SetAttribute(element, "href", "#" + DefinePart(std::string(href.substr(1)), context));
        }
    }
    // The copy no longer knows where it came from, so the place is noted on the elements that the
    // rig reads, for later errors.
    if (Rig::Reads(element)) SetAttribute(element, Rig::PLACE, library.Place(source));
    ApplyCopyShorthands(element, Ink(context.scope));
}

void Expander::CopyAttributes(pugi::xml_node source, pugi::xml_node element, const Context& context) {
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const char* name = std::string_view(attribute.name()) == "xlink:href" ? "href" : attribute.name();
        if (IsCopied(name)) SetAttribute(element, name, Substitute(attribute.value(), context.scope));
    }
    ApplyStyleShorthands(element, Ink(context.scope));
    // Runs after the style shorthands, so that references in the values they write are resolved as
    // well.
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (std::string_view(attribute.value()).find('(') == std::string_view::npos) continue;
        attribute.set_value(ResolveReferences(attribute.value(), element, context).c_str());
    }
}

void Expander::FillUse(pugi::xml_node element, const Context& context) {
    const std::string href = TakeAttribute(element, "href");
    if (!href.starts_with('#')) throw std::runtime_error("<use> needs href=\"#id\"");
    pugi::xml_node group = OffsetGroup(element);
    // The part is expanded in the context of the `<use>`, so it sees the names and overrides in
    // force there.
    AddElement(FindPart(href.substr(1), context), group, context);
    // `AddElement` does not test for passive tags, so a symbol arrives here as itself and would
    // not be drawn. It becomes an `svg` when it has a `viewBox` to scale, otherwise a plain group.
    if (pugi::xml_node symbol = group.child("symbol")) {
        symbol.set_name(symbol.attribute("viewBox") ? "svg" : "g");
        for (const char* side : {"width", "height"}) {
            if (const auto size = element.attribute(side)) SetAttribute(symbol, side, size.value());
        }
    }
}

void Expander::FillPicture(pugi::xml_node source, pugi::xml_node element, const Context& context) {
    const Drawing& drawing = FindDrawing(TakeAttribute(element, "of"));
    Context inner = Dress(drawing, element.attribute("skin").as_string("base"), context.depth);
    // The bindings are worked out in the surrounding scope but take effect in the drawing's own
    // context.
    inner.Adopt(source, context.scope);
    pugi::xml_node window = OffsetGroup(element).append_child("svg");
    // The drawing is added first because its own frame is the fallback for sizes that the
    // `<picture>` leaves out.
    const Frame fitted = Frame::Of(element, AddDrawing(drawing, window, inner));
    if (drawing.isRig) Freeze(window, TakeAttribute(element, "pose"));
    SetAttribute(window, "viewBox", fitted.view.Text());
    SetAttribute(window, "width", Decimal(fitted.width));
    SetAttribute(window, "height", Decimal(fitted.height));
    // By default the picture fills its window and the overflow is cut off, where plain SVG would
    // fit it inside.
    SetAttribute(window, "preserveAspectRatio", element.attribute("preserveAspectRatio").as_string("xMidYMid slice"));
    // Stroke is inherited in SVG, so without this an outline set around the picture would reach
    // its shapes.
    SetAttribute(window, "stroke", "none");
}

void Expander::FillFigure(pugi::xml_node source, pugi::xml_node element, const Context& context) {
    const Drawing& drawing = FindDrawing(TakeAttribute(element, "of"));
    Context inner = Dress(drawing, element.attribute("skin").as_string("base"), context.depth);
    inner.Adopt(source, context.scope);
    pugi::xml_node figure = OffsetGroup(element).append_child("g");
    AddDrawing(drawing, figure, inner);
    // The added tracks are expanded in the surrounding context, not the drawing's. They have to be
    // in place before `Freeze` reads the figure.
    for (const pugi::xml_node track : source.children("track")) AddElement(track, figure, context);
    if (const std::string play = TakeAttribute(element, "play"); !play.empty()) {
        // A playing figure keeps its bones and tracks for the enclosing rig to read; any other is
        // reduced to the shapes of one pose.
        SetAttribute(figure, Rig::PLAY, play);
        SetAttribute(figure, "name", TakeAttribute(element, "name"));
        SetAttribute(figure, Rig::PLACE, library.Place(source));
    } else {
        Freeze(figure, TakeAttribute(element, "pose"));
    }
    SetAttribute(figure, "stroke", "none");
}

std::string Expander::ResolveReferences(std::string value, pugi::xml_node element, const Context& context) {
    constexpr std::string_view URL = "url(#";
    // A gradient shorthand replaces the whole value by a single reference, so the search below is
    // not needed for it.
    if (const auto gradient = Gradient(value, element)) {
        definitions.append_buffer(gradient->data(), gradient->size());
        return std::string(URL) + Define(definitions.last_child()) + ")";
    }
    for (size_t start = 0; (start = value.find(URL, start)) != std::string::npos;) {
        start += URL.size();
        const size_t length = value.find(')', start) - start;
        // The search goes on from the start of the new id, so a value with several references gets
        // each of them resolved.
        value.replace(start, length, DefinePart(value.substr(start, length), context));
    }
    return value;
}

std::string Expander::DefinePart(const std::string& id, const Context& context) {
    const pugi::xml_node holder = definitions.append_child("g");
    // Parts that this one refers to are defined during this call, so its markup already holds
    // their final ids when `Define` hashes it.
    AddElement(FindPart(id, context), holder, context);
    // Only the first element is kept. If the part repeats itself, its other copies go with the
    // holder.
    const pugi::xml_node definition = definitions.append_move(holder.first_child());
    definitions.remove_child(holder);
    // A clip path ignores groups, and a `use` has just become one.
    if (std::string_view(definition.name()) == "clipPath") Ungroup(definition);
    return Define(definition);
}

std::string Expander::Define(pugi::xml_node definition) {
    // Named for its content, so that pictures drawn apart cannot clash and equal gradients are kept once.
    constexpr size_t ID_LENGTH = 12;
    // The leading letter is needed because an XML id may not begin with a digit, as a hash can.
    std::string id = "d" + Sha256(Markup(definition)).substr(0, ID_LENGTH);
    SetAttribute(definition, "id", id);
    // An equal definition is already there, so this one is dropped and its node must not be used
    // afterwards. Callers keep only the id.
    if (!definedIds.insert(id).second) definitions.remove_child(definition);
    return id;
}

}  // namespace bake
