/*
 * Parses the SVG sources and indexes what they define: palette colours, shared parts by id, and
 * drawings by address. The library folder is read first, because the scope of each drawing is
 * bound on top of the finished palette. The indexes hold node handles into the stored documents,
 * which therefore have to live as long. A file that fails leaves an error behind, and reading goes
 * on with the next.
 */
#include "bake/art/Library.h"

#include <algorithm>

#include "bake/Data.h"
#include "bake/art/Shorthand.h"

namespace bake {
namespace {

void Collect(pugi::xml_node owner, Parts& parts) {
    for (const pugi::xml_node child : owner.children()) {
        // The first element with an id, in document order, keeps it: emplace drops a later
        // duplicate.
        if (const auto id = child.attribute("id")) parts.emplace(id.value(), child);
        const std::string_view tag = child.name();
        // A skin, costume or figure is listed by its own id but not entered, unless it is the
        // owner that the search starts from.
        if (tag != "skin" && tag != "costume" && tag != "figure") Collect(child, parts);
    }
}

}  // namespace

Parts CollectParts(pugi::xml_node owner) {
    Parts parts;
    Collect(owner, parts);
    return parts;
}

std::vector<Scope> Repeats(pugi::xml_node element, const Scope& scope) {
    const std::string_view header = element.attribute("for").value();
    if (!element.attribute("variants")) return Loop(header, scope);
    std::vector<Scope> turns;
    for (const std::string& variant : Split(element.attribute("variants").value(), "|")) {
        // The variant is bound before the loop header is read, so `for` may depend on it. Two
        // variants of three turns each give six scopes, variant by variant.
        for (const Scope& turn : Loop(header, Bind("variant:" + variant, scope))) turns.push_back(turn);
    }
    return turns;
}

Library::Library(const fs::path& content) : palette(ContentScope(content).With("ink", "#000000")) {
    ReadFolder(content / "library", [this](pugi::xml_node root, const std::string&) { AddShared(root); });
    for (const bool isRig : {false, true}) {
        ReadFolder(content / (isRig ? "rigs" : "art"), [&](pugi::xml_node root, const std::string& address) {
            if (std::string_view(root.name()) != "sheet") return AddDrawings(root, address, isRig);
            for (const pugi::xml_node svg : root.children("svg")) {
                Blame([&] { return Place(svg); }, [&] { AddDrawings(svg, address, isRig); });
            }
        });
    }
}

std::string Library::Place(pugi::xml_node element) const {
    const auto home = std::ranges::find_if(documents, [&](const Document& d) { return d.xml == element.root(); });
    return home->file.Place(element.offset_debug());
}

template <class Reader>
void Library::ReadFolder(const fs::path& folder, const Reader& read) {
    for (const fs::path& path : ListFiles(folder, ".svg")) {
        try {
            // Growing a deque at its end moves none of its elements, so nodes already indexed stay
            // valid.
            Document& document = documents.emplace_back(path);
            const auto parsed = document.xml.load_string(document.file.text.c_str());
            if (!parsed) throw ContentError(document.file.Place(parsed.offset), parsed.description());
            const pugi::xml_node root = document.xml.document_element();
            Blame([&] { return Place(root); }, [&] { read(root, AddressOf(path, folder)); });
        } catch (const ContentError& error) {
            // What the file added before it failed stays in the indexes.
            errors.push_back(error);
        }
    }
}

void Library::AddShared(pugi::xml_node root) {
    for (const pugi::xml_node colours : root.children("palette")) {
        for (const auto colour : colours.attributes()) {
            palette = Bind(std::string(colour.name()) + ":" + colour.value(), palette);
        }
    }
    for (const auto& [id, part] : CollectParts(root)) {
        const auto [first, isNew] = sharedParts.emplace(id, part);
        if (!isNew) throw ContentError(Place(part), "'" + id + "' is already defined at " + Place(first->second));
    }
}

void Library::AddDrawings(pugi::xml_node svg, const fs::path& fileAddress, bool isRig) {
    // A lone svg has the document itself as its parent, which has no attributes, so there is
    // nothing to bind here.
    const Scope sheetScope = Bind(svg.parent().attribute("with").value(), palette);
    for (const Scope& turn : Repeats(svg, sheetScope)) {
        // Bound after the turn, so that `with` can use the loop's variables, and before `if` and
        // `name`, which see both.
        const Scope scope = Bind(svg.attribute("with").value(), turn);
        if (!IsTrue(Evaluate(svg.attribute("if").as_string("true"), scope))) continue;
        const std::string name = Substitute(svg.attribute("name").as_string(fileAddress.filename().c_str()), scope);
        // A name is relative to the file's folder: in "ui/button", "../icons/a" gives
        // "ui/../icons/a", normalised to "icons/a". Art and rigs share one map, so their addresses
        // must differ too.
        const std::string address = (fileAddress.parent_path() / name).lexically_normal();
        const auto [first, isNew] = drawings.emplace(address, Drawing{address, isRig, svg, scope});
        if (!isNew) throw std::runtime_error("'" + address + "' is already drawn at " + Place(first->second.svg));
    }
}

}  // namespace bake
