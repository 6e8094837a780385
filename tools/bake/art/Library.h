#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/Expression.h"
#include "bake/Files.h"

namespace bake {

/// Elements by their id.
using Parts = std::map<std::string, pugi::xml_node, std::less<>>;

/// The parts defined under an element, apart from those that a skin, a costume or a figure keeps to itself.
Parts CollectParts(pugi::xml_node owner);
/// One scope for each copy that an element's `variants` and `for` ask for.
std::vector<Scope> Repeats(pugi::xml_node element, const Scope& scope);

/// One `<svg>` that has an address, not yet expanded.
struct Drawing {
    std::string address;
    bool isRig = false;
    pugi::xml_node svg;
    Scope scope;
};

/// Every SVG source, parsed once, and then read by all threads.
class Library {
public:
    explicit Library(const fs::path& content);

    const std::map<std::string, Drawing>& Drawings() const { return drawings; }
    /// The parts of `content/library`.
    const Parts& SharedParts() const { return sharedParts; }
    /// The files that could not be read. The others are usable regardless.
    const std::vector<ContentError>& Errors() const { return errors; }

    /// "file:line" of an element of any source.
    std::string Place(pugi::xml_node element) const;

private:
    struct Document {
        explicit Document(const fs::path& path) : file(path) {}

        SourceFile file;
        pugi::xml_document xml;
    };

    template <class Reader>
    void ReadFolder(const fs::path& folder, const Reader& read);
    void AddShared(pugi::xml_node root);
    void AddDrawings(pugi::xml_node svg, const fs::path& fileAddress, bool isRig);

    std::deque<Document> documents;
    Scope palette;
    Parts sharedParts;
    std::map<std::string, Drawing> drawings;
    std::vector<ContentError> errors;
};

}  // namespace bake
