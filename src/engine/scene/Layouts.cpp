/*
 * Turns XML files into blueprints and keeps them by name. LoadFolder and LoadPack store the texts
 * in `sources` and hand views of them to LoadFiles, which sorts the files, parses the theme at
 * once and leaves plain layouts in `unread`. FindLayout takes a waiting file from there and passes
 * it to Load, where Parser builds the blueprint tree that goes into `layouts` or, for a theme, on
 * to AddTheme. `sources` is a list because its strings must stay in place while `unread` views
 * them.
 */
#include "engine/scene/Layouts.h"

#include <dirent.h>
#include <fcntl.h>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/Asset.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/LayoutPack.h"
#include "engine/scene/Theme.h"

namespace {

/// Turns the elements of one file into blueprints, in document order.
struct Parser {
    std::string_view file;
    std::string_view xml;
    std::ptrdiff_t scanned = 0;
    int line = 1;

    // Counts on from where the last call stopped, so a whole file is scanned only once. Offsets
    // therefore have to come in rising order; a smaller one gets the line already reached.
    SourceLine At(std::ptrdiff_t offset) {
        for (; scanned < std::min(offset, std::ssize(xml)); ++scanned) line += xml[scanned] == '\n';
        return {file, line};
    }

    Blueprint Element(const pugi::xml_node& element);
};

// Each attribute other than target and ease becomes a track of its own, so one element with two
// properties adds two tracks with the same target and ease. The clip's duration must be known by
// now, since bare key values are spread over it.
void AddTracks(const Blueprint& element, Animation& clip) {
    if (element.tag != "Track") element.source.Fail("a <Clip> holds only <Track> elements");
    const auto ease = element.ValueOf("ease").empty() ? Ease::IN_OUT_SINE : ParseEase(element.ValueOf("ease"));
    if (!ease) element.source.Fail("unknown ease");
    for (const Attribute& attribute : element.attributes) {
        if (attribute.name == "target" || attribute.name == "ease") continue;
        const auto property = Track::ParseProperty(attribute.name);
        if (!property) element.source.Fail(Format("a track cannot move \"{}\"", attribute.name));
        auto keys = Track::ParseKeys(attribute.value, clip.duration);
        if (keys.empty()) element.source.Fail(Format("malformed keys \"{}\"", attribute.value));
        clip.tracks.push_back({std::string(element.ValueOf("target")), *property, std::move(keys), *ease});
    }
}

Animation ToClip(const Blueprint& element) {
    Attributes attributes;
    for (const Attribute& attribute : element.attributes) attributes.Add(attribute);
    Animation clip;
    attributes("name", clip.name);
    attributes("duration", clip.duration);
    attributes("loop", clip.loops);
    attributes("realTime", clip.isRealTime);
    // Comes after all the reads, so that an attribute none of them asked for is reported. A new
    // clip attribute has to be read above this line.
    attributes.RequireAllRead(element.tag);
    if (clip.name.empty() || clip.duration <= 0) element.source.Fail("a <Clip> needs a name and a duration");
    for (const Blueprint& track : element.children) AddTracks(track, clip);
    return clip;
}

Blueprint Parser::Element(const pugi::xml_node& element) {
    Blueprint blueprint{element.name(), At(element.offset_debug())};
    // By default pugixml drops comments and declarations while parsing, so a child that is no
    // element here is text.
    if (element.type() != pugi::node_element) blueprint.source.Fail("stray text");
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        // Attributes carry the line of their element, which is where errors about them will point.
        blueprint.attributes.push_back({attribute.name(), attribute.value(), blueprint.source});
    }
    for (const pugi::xml_node& childElement : element.children()) {
        Blueprint child = Element(childElement);
        // Clips are kept apart from the children, so they are not taken for parts of the layout.
        if (child.tag == "Clip") {
            blueprint.clips.push_back(ToClip(child));
        } else {
            blueprint.children.push_back(std::move(child));
        }
    }
    return blueprint;
}

// The maps compare with std::less<>, so a string_view is looked up without building a string. The
// pointer stays good as long as the entry is in the map.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

template <class Map, class Value>
void Define(Map& map, std::string name, Value value, SourceLine source) {
    if (name.empty()) source.Fail("the name is missing");
    // The name is copied into the map rather than moved, because the message still needs it when
    // the entry exists already.
    if (!map.emplace(name, std::move(value)).second) source.Fail(Format("\"{}\" is already defined", name));
}

/// The root element's tag, after any declaration and comments; empty when the start does not read plainly.
std::string_view RootTag(std::string_view xml) {
    size_t at = 0;
    while ((at = xml.find('<', at)) != xml.npos) {
        const std::string_view rest = xml.substr(at);
        if (rest.starts_with("<?") || rest.starts_with("<!--")) {
            // Jumps to the end of the declaration or comment, so that a '<' inside a comment is
            // not taken for the root.
            at = xml.find(rest.starts_with("<?") ? "?>" : "-->", at);
            if (at == xml.npos) return {};
            continue;
        }
        // The search starts behind the '<'. A tag cut off by the end of the text counts as
        // unreadable, and LoadFiles then parses the file at once.
        const size_t end = rest.find_first_of(" \t\r\n/>", 1);
        return end == rest.npos ? std::string_view() : rest.substr(1, end - 1);
    }
    return {};
}

/// Adds the .xml files below the open `folder`, which it closes, by their paths from the top folder: plain calls,
/// since a start lists some three hundred.
void FindLayoutFiles(int folder, const std::string& path, std::vector<std::string>& files) {
    // On success the listing owns the descriptor and closedir closes it; on failure it has to be
    // closed here.
    DIR* listing = fdopendir(folder);
    if (!listing) {
        close(folder);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string inner = path.empty() ? std::string(name) : path + '/' + std::string(name);
        bool isFolder = entry->d_type == DT_DIR;
        // Some file systems do not tell the type in the listing, so it is asked for. Links are not
        // followed, here or in openat, so a link back to a folder above cannot cause an endless
        // descent.
        if (struct stat status{};
            entry->d_type == DT_UNKNOWN && fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            isFolder = S_ISDIR(status.st_mode);
        }
        if (isFolder) {
            const int below = openat(dirfd(listing), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below >= 0) FindLayoutFiles(below, inner, files);
        }
        // ".xml" alone is a name without an extension.
        if (name.size() > 4 && name.ends_with(".xml")) files.push_back(std::move(inner));
    }
    closedir(listing);
}

}  // namespace

// A start builds a few screens of the many: the others' files are parsed when they are first asked for. The theme's
// are parsed at once, since every layout may use them.
void Layouts::LoadFolder(const std::filesystem::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened loads nothing and raises no error, unlike a pack that cannot
    // be read.
    if (opened < 0) return;
    const struct Closer {
        int file;
        ~Closer() { close(file); }
    } closer{opened};
    std::vector<std::string> paths;
    // FindLayoutFiles closes what it is given, while `opened` is still needed to read the files,
    // hence the duplicate.
    FindLayoutFiles(dup(opened), "", paths);
    std::vector<std::pair<std::string_view, std::string_view>> files;
    files.reserve(paths.size());
    for (const std::string& relative : paths) {
        // A file that cannot be read counts as empty. It has no root tag, so LoadFiles parses it
        // at once and the error shows during loading.
        files.emplace_back(relative, sources.emplace_back(ReadFileAt(opened, relative.c_str()).value_or("")));
    }
    // The folder's own name, so "assets/layouts" gives "layouts". A folder given as "." stays ".",
    // which LoadFiles leaves out of the file names.
    LoadFiles(folder.lexically_relative(folder.parent_path()).string(), std::move(files));
}

void Layouts::LoadPack(const std::filesystem::path& pack, std::string_view folderName) {
    auto text = ReadFile(pack);
    if (!text) throw ContentError(pack.string() + ": cannot be read");
    // The files are read from the pack in place.
    auto packed = LayoutPack::Read(sources.emplace_back(*std::move(text)));
    if (!packed) throw ContentError(pack.string() + ": is not a whole pack of layouts");
    LoadFiles(folderName, *std::move(packed));
}

void Layouts::LoadFiles(std::string_view base, std::vector<std::pair<std::string_view, std::string_view>> files) {
    // In the order of the paths' parts, as the folder's paths compare.
    std::ranges::sort(files, [](const auto& left, const auto& right) {
        // A slash sorts before any other character, so "a/z.xml" comes before "a-b.xml", although
        // '-' is the smaller character. The order decides which of two files with the same name
        // counts as the repeat.
        const auto part = [](char c) { return c == '/' ? 0 : static_cast<unsigned char>(c); };
        return std::ranges::lexicographical_compare(left.first, right.first, {}, part, part);
    });
    for (const auto& [relative, xml] : files) {
        // Plain texts, since a start sorts out some three hundred, and parses few.
        std::string file = base == "." ? std::string(relative) : std::string(base).append(1, '/').append(relative);
        const std::string_view name = std::string_view(file).substr(file.rfind('/') + 1);
        const size_t dot = name.rfind('.');
        // Must agree with the stem that Load takes from the path, or FindLayout would parse the
        // file and then not find it. "shop.small.xml" becomes "shop.small", and a name whose only
        // dot comes first is kept whole.
        std::string stem(dot == 0 || dot == name.npos ? name : name.substr(0, dot));
        const std::string_view root = RootTag(xml);
        if (root.empty() || root == "Theme" || unread.contains(stem) || layouts.contains(stem)) {
            // A name given twice is told as the file that gives it again.
            if (const auto earlier = unread.extract(stem)) Load(earlier.mapped().file, earlier.mapped().xml);
            Load(file, xml);
        } else {
            unread.emplace(std::move(stem), Unread{std::move(file), xml});
        }
    }
}

void Layouts::Load(const std::filesystem::path& file, std::string_view xml) {
    Parser parser{fileNames.emplace_back(file.string()), xml};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // No line has been counted yet, so the parser can still go to any offset.
    if (!result) parser.At(result.offset).Fail(result.description());

    Blueprint root = parser.Element(document.document_element());
    if (root.tag == "Theme") return AddTheme(std::move(root));
    // Copied before the root is moved away, since Define needs it for its errors.
    const SourceLine source = root.source;
    Define(layouts, file.stem().string(), std::move(root), source);
}

void Layouts::AddTheme(Blueprint theme) {
    for (const Animation& clip : theme.clips) Define(clips, clip.name, clip, theme.source);
    for (Blueprint& entry : theme.children) {
        const std::string name(entry.ValueOf("name"));
        const SourceLine source = entry.source;
        if (entry.tag == "Style") {
            // The name is the key in `styles` and is not one of the attributes the style hands on.
            std::erase_if(entry.attributes, [](const Attribute& attribute) { return attribute.name == "name"; });
            Define(styles, name, std::move(entry), source);
        } else if (const auto color = ParseColor(entry.ValueOf("value")); color && entry.tag == "Color") {
            Define(colors, name, *color, source);
        } else {
            source.Fail("expected a <Style>, a <Clip>, or a <Color> with a valid value");
        }
    }
}

const Blueprint* Layouts::FindLayout(std::string_view name) {
    if (const auto waiting = unread.find(name); waiting != unread.end()) {
        // Taken out before parsing, so a file that fails throws once and its name gives null from
        // then on. The extracted entry keeps the file name alive during Load.
        const auto layout = unread.extract(waiting);
        Load(layout.mapped().file, layout.mapped().xml);
    }
    return Lookup(layouts, name);
}

const Blueprint* Layouts::FindStyle(std::string_view name) const {
    return Lookup(styles, name);
}

const Animation* Layouts::FindClip(std::string_view name) const {
    return Lookup(clips, name);
}

std::vector<std::string> Layouts::LayoutNames() const {
    std::vector<std::string> names;
    for (const auto& [name, layout] : layouts) names.push_back(name);
    for (const auto& [name, layout] : unread) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

// The part before the slash is a theme colour's name or else a written colour; the part after it
// multiplies the alpha, so an alpha of 0.8 with "/0.5" ends at 0.4. An opacity that is not a
// number makes the whole text invalid.
std::optional<Color> Layouts::ParseColor(std::string_view text) const {
    const size_t slash = text.find('/');
    const auto opacity = slash == text.npos ? 1 : ParseFloat(text.substr(slash + 1));
    const Color* named = Lookup(colors, text.substr(0, slash));
    const auto color = named ? *named : Color::Parse(text.substr(0, slash));
    if (!color || !opacity) return std::nullopt;
    return color->WithAlpha(color->a * *opacity);
}

const Blueprint& Layouts::BareElement(std::string_view tag) {
    // Built once for each tag and kept in the map, so the reference stays valid after the call, as
    // the nodes built from it need.
    return bareElements.try_emplace(std::string(tag), Blueprint{std::string(tag)}).first->second;
}

Color ThemeColor(std::string_view name) {
    const auto color = Layouts::Instance().ParseColor(name);
    if (!color) Log::Error("the theme has no colour \"{}\"", name);
    return color.value_or(Color());
}
