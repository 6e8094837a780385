#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/art/Geometry.h"
#include "bake/art/Library.h"

namespace bake {

/// What an element's `viewBox`, `width`, `height` and `data-density` say, with the gaps filled in.
struct Frame {
    Box view;
    double width = 0;
    double height = 0;
    double density = 1;

    static Frame Of(pugi::xml_node element, const Frame& fallback);
};

/// One drawing in one skin, expanded to plain SVG that refers to nothing outside itself. Only a rig's own
/// vocabulary (bones, tracks, stills) is left for `Rig` to read.
class Expander {
public:
    Expander(const Library& sources, const Drawing& drawing, const std::string& skin);

    /// A group with the attributes and the content of the drawing's `<svg>`.
    pugi::xml_node Body() const { return body; }
    /// The gradients, clips and filters that the body refers to, as markup.
    std::string Definitions() const;
    const Frame& GetFrame() const { return frame; }

private:
    /// What names and ids mean at some point of the expansion.
    struct Context {
        Scope scope;
        std::vector<std::shared_ptr<const Parts>> parts;  ///< The last that has an id wins.
        int depth = 0;

        /// Lets an element's `with` and the parts inside it override what there is.
        void Adopt(pugi::xml_node element, const Scope& names);
    };

    Context Dress(const Drawing& drawing, const std::string& skin, int depth) const;
    const Drawing& FindDrawing(const std::string& address) const;
    pugi::xml_node FindPart(const std::string& id, const Context& context) const;

    Frame AddDrawing(const Drawing& drawing, pugi::xml_node parent, const Context& context);
    void AddChildren(pugi::xml_node source, pugi::xml_node parent, const Context& context);
    void AddElement(pugi::xml_node source, pugi::xml_node parent, const Context& context);
    void AddCopy(pugi::xml_node source, pugi::xml_node parent, const Context& context);
    void CopyAttributes(pugi::xml_node source, pugi::xml_node element, const Context& context);
    void FillUse(pugi::xml_node element, const Context& context);
    void FillPicture(pugi::xml_node source, pugi::xml_node element, const Context& context);
    void FillFigure(pugi::xml_node source, pugi::xml_node element, const Context& context);

    std::string ResolveReferences(std::string value, pugi::xml_node element, const Context& context);
    std::string DefinePart(const std::string& id, const Context& context);
    std::string Define(pugi::xml_node definition);

    const Library& library;
    pugi::xml_document document;
    pugi::xml_node definitions = document.append_child("defs");
    std::set<std::string> definedIds;
    pugi::xml_node body;
    Frame frame;
};

}  // namespace bake
