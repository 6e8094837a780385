#include "engine/assets/Content.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <unordered_set>

#include <dirent.h>
#include <simdjson.h>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/CacheListing.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace {

/// A field of a catalog entry, or the reason it cannot be read.
struct BadField : std::runtime_error {
    BadField(std::string_view name, const char* expected)
        : std::runtime_error(Format("{}: expected {}", name, expected)) {}
};

template <class T>
T Get(std::string_view name, simdjson::simdjson_result<T> value, const char* expected) {
    if (value.error()) throw BadField(name, expected);
    return value.value_unsafe();
}

float Number(std::string_view name, simdjson::dom::element value) {
    return static_cast<float>(Get(name, value.get_double(), "a number"));
}

std::string_view Text(std::string_view name, simdjson::dom::element value) {
    return Get(name, value.get_string(), "a text");
}

}  // namespace

/// Every text of the catalog's entries, one after another, which the entries view, so that reading some two thousand
/// entries makes no text of its own for each. It holds as much as the catalog's file, which no entry's texts can
/// pass: each is a text of that file, unescaped, and kept once.
class Content::Texts {
public:
    explicit Texts(size_t capacity) { texts.reserve(capacity); }

    std::string_view Keep(std::string_view text) {
        // Growing would move what the entries view.
        if (text.size() > texts.capacity() - texts.size()) throw ContentError("the catalog's texts pass its size");
        const size_t start = texts.size();
        texts += text;
        return std::string_view(texts).substr(start, text.size());
    }

private:
    std::string texts;
};

/// One file of an asset.
struct Content::Stored {
    /// The file is NAME followed by SUFFIX.
    std::string_view name;
    std::string_view suffix;
    std::int64_t bytes = 0;
    std::string_view sha256;

    bool IsEmpty() const { return name.empty(); }
    std::string File() const {
        std::string file;
        file.reserve(name.size() + suffix.size());
        return file.append(name).append(suffix);
    }

    /// A file is cached under its hash, so a hash that is anything else could name a place outside the cache.
    bool HasSafeName() const {
        const auto isHexDigit = [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        };
        return IsEmpty() || (sha256.size() == 64 && std::ranges::all_of(sha256, isHexDigit));
    }
};

struct Content::Entry {
    std::string_view type;
    Stored stored;
    bool isPackaged = false;
    Vec2 size;
    Insets slice;
    bool isHollow = false;
    float seconds = 0;
    VideoClip video;
    /// A picture's size in pixels, and the file of its reduced copies, ADDRESS.levels, with the bytes of each, the
    /// finest first, at `firstLevel` of the catalog's `levelBytes`.
    Vec2i pixels;
    Stored levels;
    std::uint32_t firstLevel = 0;
    std::uint32_t levelCount = 0;
    bool hasLevelsRead = true;

    /// Throws BadField.
    void Read(std::string_view address, simdjson::dom::element json, Texts& texts,
              std::vector<std::int64_t>& allLevelBytes) {
        const auto object = Get("an entry", json.get_object(), "an object");
        bool hasType = false;
        for (const auto [name, value] : object) {
            if (name == "type") {
                type = texts.Keep(Text(name, value));
                hasType = true;
            } else if (name == "file") {
                stored.name = texts.Keep(Text(name, value));
            } else if (name == "bytes") {
                stored.bytes = Get(name, value.get_int64(), "a whole number");
            } else if (name == "sha256") {
                stored.sha256 = texts.Keep(Text(name, value));
            } else if (name == "packaged") {
                isPackaged = Get(name, value.get_bool(), "true or false");
            } else if (name == "width") {
                size.x = Number(name, value);
            } else if (name == "height") {
                size.y = Number(name, value);
            } else if (name == "hollow") {
                isHollow = Get(name, value.get_bool(), "true or false");
            } else if (name == "seconds") {
                seconds = Number(name, value);
            } else if (name == "fps") {
                video.framesPerSecond = Number(name, value);
            } else if (name == "frames") {
                for (const auto frame : Get(name, value.get_array(), "a list"))
                    video.frames.emplace_back(Text(name, frame));
            } else if (name == "slice") {
                const auto sides = Get(name, value.get_array(), "four numbers");
                if (sides.size() != 4) throw BadField(name, "four numbers");
                slice = {Number(name, sides.at(0)), Number(name, sides.at(1)), Number(name, sides.at(2)),
                         Number(name, sides.at(3))};
            } else if (name == "levels") {
                hasLevelsRead = ReadLevels(address, Get(name, value.get_string(), "a text"), texts, allLevelBytes);
            }
        }
        if (!hasType) throw BadField("type", "a text");
    }

    /// One string, as small to read as it can be: "WIDTH HEIGHT" of the picture, the bytes of each copy, the finest
    /// first, and the file's hash. False when it is not. Read in place, since a catalog holds some two thousand.
    bool ReadLevels(std::string_view address, std::string_view text, Texts& texts,
                    std::vector<std::int64_t>& allLevelBytes) {
        const size_t hash = text.rfind(' ') + 1;
        const size_t first = allLevelBytes.size();
        std::int64_t size[2] = {};
        size_t count = 0;
        for (size_t start = 0; start < hash; ++count) {
            const size_t end = text.find(' ', start);
            std::int64_t value = 0;
            const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, value);
            if (error != std::errc() || stop != text.data() + end || value < 0) {
                allLevelBytes.resize(first);
                return false;
            }
            if (count < 2)
                size[count] = value;
            else
                allLevelBytes.push_back(value);
            start = end + 1;
        }
        if (count < 3 || size[0] > std::numeric_limits<int>::max() || size[1] > std::numeric_limits<int>::max() ||
            allLevelBytes.size() > std::numeric_limits<std::uint32_t>::max()) {
            allLevelBytes.resize(first);
            return false;
        }
        pixels = {static_cast<int>(size[0]), static_cast<int>(size[1])};
        firstLevel = static_cast<std::uint32_t>(first);
        levelCount = static_cast<std::uint32_t>(count - 2);
        levels.name = address;
        levels.suffix = ".levels";
        levels.bytes = std::accumulate(allLevelBytes.begin() + first, allLevelBytes.end(), std::int64_t{0});
        levels.sha256 = texts.Keep(text.substr(hash));
        return true;
    }

    bool HasSafeNames() const { return stored.HasSafeName() && levels.HasSafeName(); }
};

std::filesystem::path ContentOptions::InstalledDataFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ghostgrid";
}

static_assert(simdjson::SIMDJSON_PADDING <= READ_PADDING, "a file's text is parsed where it was read");

// The catalog is the largest document that a start reads, so it goes straight into its entries, without a tree.
Content::Content(ContentOptions contentOptions) : options(std::move(contentOptions)), catalog(&entryMemory) {
    if (options.host.empty()) options.host = (options.dataFolder / "remote").string();
    const std::string path = (options.dataFolder / "catalog.json").string();
    const auto text = ReadFile(path);
    if (!text) throw ContentError(path + ": cannot be read");
    simdjson::dom::parser parser;
    simdjson::dom::object root;
    if (const auto error = parser.parse(*text).get_object().get(root)) {
        throw ContentError(Format("{}: {}", path, simdjson::error_message(error)));
    }
    simdjson::dom::element entries;
    if (root["assets"].get(entries)) throw ContentError(path + ": the assets are missing");
    simdjson::dom::object byAddress;
    if (entries.get_object().get(byAddress)) throw ContentError(path + ": the assets are not an object");
    texts = std::make_unique<Texts>(text->size());
    catalog.reserve(byAddress.size());
    for (const auto [key, fields] : byAddress) {
        const std::string_view address = texts->Keep(key);
        try {
            Entry& entry = catalog[address] = {};
            entry.Read(address, fields, *texts, levelBytes);
            if (!entry.HasSafeNames()) throw ContentError(Format("{}: {} has a malformed hash", path, address));
            if (!entry.hasLevelsRead) throw ContentError(Format("{}: {} has malformed levels", path, address));
        } catch (const BadField& error) {
            throw ContentError(Format("{}: {}: {}", path, address, error.what()));
        }
    }
}

Content::~Content() = default;

bool Content::Has(const std::string& address) const {
    return catalog.contains(address);
}

bool Content::IsSkeleton(const std::string& address) const {
    return Has(address) && catalog.find(address)->second.type == "skeleton";
}

std::vector<std::string> Content::Addresses() const {
    std::vector<std::string> addresses;
    addresses.reserve(catalog.size());
    for (const auto& [address, entry] : catalog) addresses.emplace_back(address);
    std::ranges::sort(addresses);
    return addresses;
}

const Content::Entry* Content::FindEntry(const std::string& address, std::string_view type) const {
    const auto found = catalog.find(address);
    if (found != catalog.end() && (type.empty() || found->second.type == type)) return &found->second;
    Log::Error("no {} has the address \"{}\"", type.empty() ? "asset" : type, address);
    return nullptr;
}

template <>
Asset<Sprite> Content::Load(const std::string& address) {
    if (const auto loaded = sprites.find(address); loaded != sprites.end()) return loaded->second;
    const Entry* entry = FindEntry(address, "sprite");
    if (!entry) return nullptr;
    return sprites[address] = std::make_shared<Sprite>(Sprite{address, entry->size, entry->slice, entry->isHollow});
}

template <>
Asset<SkeletonData> Content::Load(const std::string& address) {
    if (const auto loaded = skeletons.find(address); loaded != skeletons.end()) return loaded->second;
    const auto json = FindEntry(address, "skeleton") ? ReadBytes(address) : std::nullopt;
    if (!json) return nullptr;
    try {
        auto data = std::make_shared<SkeletonData>(SkeletonData::Parse(address, *json));
        return skeletons[address] = std::move(data);
    } catch (const RecordError& error) {
        Log::Error("{}: {}", address, error.what());
        return nullptr;
    }
}

template <>
Asset<SoundClip> Content::Load(const std::string& address) {
    const Entry* entry = FindEntry(address, "sound");
    return entry ? std::make_shared<SoundClip>(SoundClip{address, entry->seconds}) : nullptr;
}

template <>
Asset<VideoClip> Content::Load(const std::string& address) {
    const Entry* entry = FindEntry(address, "video");
    return entry ? std::make_shared<VideoClip>(entry->video) : nullptr;
}

const Sprite* Content::FindSprite(const std::string& address) {
    return address.empty() ? nullptr : Load<Sprite>(address).get();
}

void Content::UnloadUnused() {
    std::erase_if(skeletons, [](const auto& loaded) { return loaded.second.use_count() == 1; });
}

RemoteFile Content::RemoteFileOf(const Stored& stored) const {
    return {options.host + '/' + stored.File(), options.cacheFolder / stored.sha256, stored.bytes,
            std::string(stored.sha256)};
}

std::optional<std::string> Content::ReadBytes(const std::string& address) {
    return ReaderOf(address)();
}

std::function<std::optional<std::string>()> Content::ReaderOf(const std::string& address) const {
    const Entry* entry = FindEntry(address, "");
    if (!entry) return [] { return std::nullopt; };
    return ReaderOf(*entry, entry->stored);
}

std::function<std::optional<std::string>()> Content::ReaderOf(const Entry& entry, const Stored& stored) const {
    if (entry.isPackaged || options.cacheFolder.empty()) {
        return [path = options.dataFolder / (entry.isPackaged ? "packaged" : "remote") / stored.File()] {
            auto bytes = ReadFile(path);
            if (!bytes) Log::Error("{}: cannot be read", path.string());
            return bytes;
        };
    }
    return [file = RemoteFileOf(stored)] {
        // Returned by itself, so that the bytes are moved out and not copied.
        if (auto cached = ReadFile(file.cachePath); cached && file.Matches(*cached)) return cached;
        return file.Fetch();
    };
}

PictureLevels Content::LevelsOf(const std::string& address) const {
    const auto found = catalog.find(address);
    if (found == catalog.end() || found->second.type != "sprite") return {};
    const Entry& entry = found->second;
    return {entry.pixels, static_cast<int>(entry.levelCount)};
}

std::function<std::optional<std::string>()> Content::LevelReaderOf(const std::string& address, int level) const {
    const auto found = catalog.find(address);
    if (found == catalog.end() || level < 1 || level > static_cast<int>(found->second.levelCount)) return nullptr;
    const Entry& entry = found->second;
    const auto bytes = levelBytes.begin() + entry.firstLevel;
    const std::int64_t offset = std::accumulate(bytes, bytes + level - 1, std::int64_t{0});
    const auto size = static_cast<size_t>(bytes[level - 1]);
    return
        [read = ReaderOf(entry, entry.levels), file = entry.levels.File(), offset = static_cast<size_t>(offset), size] {
            auto bytes = read();
            if (bytes && bytes->size() >= offset + size) {
                // Cut in place, so that the copy's bytes are held once.
                bytes->resize(offset + size);
                bytes->erase(0, offset);
                return bytes;
            }
            if (bytes) Log::Error("{}: too short for its levels", file);
            return std::optional<std::string>();
        };
}

std::vector<RemoteFile> Content::MissingFiles() const {
    if (options.cacheFolder.empty()) return {};
    const CacheListing listing(options.cacheFolder, options.dataFolder / "catalog.json");
    if (listing.IsUnchanged()) return {};
    const auto listedAt = std::chrono::system_clock::now();
    // Read by name alone: the cache holds a file for each of some two thousand assets, and a start reads it. The names
    // are kept one after another in one text, and looked up by view.
    std::string names;
    std::vector<size_t> ends;
    if (const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(options.cacheFolder.c_str()), closedir); folder) {
        // A picture and its levels, each named by its hash's 64 digits.
        names.reserve(2 * 64 * catalog.size());
        ends.reserve(2 * catalog.size());
        while (const dirent* file = readdir(folder.get())) {
            names += file->d_name;
            ends.push_back(names.size());
        }
    }
    std::unordered_set<std::string_view> present;
    present.reserve(ends.size() + catalog.size());
    for (size_t start = 0; const size_t end : ends) {
        present.insert(std::string_view(names).substr(start, end - start));
        start = end;
    }
    std::vector<RemoteFile> missing;
    for (const auto& [address, entry] : catalog) {
        for (const Stored* stored : {&entry.stored, &entry.levels}) {
            if (entry.isPackaged || stored->IsEmpty() || !present.insert(stored->sha256).second) continue;
            missing.push_back(RemoteFileOf(*stored));
        }
    }
    if (missing.empty()) listing.RememberComplete(listedAt);
    return missing;
}

std::int64_t Content::DownloadSize() const {
    std::int64_t total = 0;
    for (const RemoteFile& file : MissingFiles()) total += file.bytes;
    return total;
}

std::optional<std::filesystem::path> Content::CacheBlocker() const {
    std::error_code error;
    if (options.cacheFolder.empty() || !std::filesystem::exists(options.cacheFolder, error)) return std::nullopt;
    if (std::filesystem::is_directory(options.cacheFolder, error)) return std::nullopt;
    return options.cacheFolder;
}

std::shared_ptr<Download> Content::StartDownload() {
    auto started = std::make_shared<Download>(MissingFiles(), options.downloadsInBackground);
    download = started;
    return started;
}

void Content::ClearCache() {
    std::error_code error;
    if (options.cacheFolder.empty()) return;
    CacheListing(options.cacheFolder, options.dataFolder / "catalog.json").Forget();
    std::filesystem::remove_all(options.cacheFolder, error);
}

void Content::Pump() {
    if (const auto running = download.lock()) running->Pump();
    for (const Action& action : std::exchange(deferred, {})) action();
}
