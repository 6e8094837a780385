#pragma once

#include <filesystem>
#include <list>
#include <map>

#include "engine/base/Color.h"
#include "engine/base/Singleton.h"
#include "engine/scene/Blueprint.h"

/// Every layout file, by name, and the theme's colours, styles and clips. Loading throws ContentError, and so does
/// finding a layout of the folder whose file is parsed only then.
class Layouts : public Singleton<Layouts> {
public:
    /// Reads the .xml files below `folder`; those whose root is `<Theme>` make up the theme, and are parsed at once.
    /// The others are parsed when they are first found.
    void LoadFolder(const std::filesystem::path& folder);
    /// The same for a folder's files packed into one (`LayoutPack`), which its errors name as if below `folderName`.
    void LoadPack(const std::filesystem::path& pack, std::string_view folderName);
    void Load(const std::filesystem::path& file, std::string_view xml);

    // Each gives null for an unknown name.
    const Blueprint* FindLayout(std::string_view name);
    const Blueprint* FindStyle(std::string_view name) const;
    const Animation* FindClip(std::string_view name) const;
    std::vector<std::string> LayoutNames() const;

    /// Reads a colour as layouts write it.
    std::optional<Color> ParseColor(std::string_view text) const;

    /// An element with nothing but a tag, for a node that code asks for by name.
    const Blueprint& BareElement(std::string_view tag);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Unread {
        std::string file;
        std::string_view xml;
    };

    /// Each file as (path below `base`, text), its text held in `sources`.
    void LoadFiles(std::string_view base, std::vector<std::pair<std::string_view, std::string_view>> files);
    void AddTheme(Blueprint theme);

    /// The texts read, a pack's or each file's, which `unread` views.
    std::list<std::string> sources;
    std::list<std::string> fileNames;
    ByName<Blueprint> layouts;
    ByName<Unread> unread;
    ByName<Blueprint> styles;
    ByName<Blueprint> bareElements;
    ByName<Animation> clips;
    ByName<Color> colors;
};
