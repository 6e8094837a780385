/*
 * Answers what the catalog holds, makes assets from its entries, and finds or fetches the bytes
 * behind them. Packaged files come from the data folder; others come from the cache under their
 * hash and are fetched when the cached copy fails. Readers are handed out as functions that carry
 * their own copies of paths and sizes. `Pump` drives the running download and then the deferred
 * actions.
 */
#include "engine/assets/Content.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <unordered_set>

#include <dirent.h>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/CacheListing.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

std::filesystem::path ContentOptions::InstalledDataFolder() {
    // An executable at /usr/bin/game gives /usr/share/ghostgrid. Throws when the link cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ghostgrid";
}

Content::Content(ContentOptions contentOptions) : options(std::move(contentOptions)), catalog(&entryMemory) {
    // Without a host, remote files are looked for in the data folder itself.
    if (options.host.empty()) options.host = (options.dataFolder / "remote").string();
    const std::string path = (options.dataFolder / "catalog.json").string();
    // The pack of the catalog, which the baker writes beside it, is read without parsing: it holds for the JSON that
    // it was made from, of the same size.
    std::error_code error;
    if (const auto jsonBytes = std::filesystem::file_size(path, error); !error) {
        auto pack = ReadFile(options.dataFolder / "catalog.pack");
        // A refused pack leaves the entries empty, so the JSON below is read into a fresh catalog.
        if (pack && CatalogForm::ReadPack(*std::move(pack), jsonBytes, texts, catalog, levelBytes)) return;
    }
    const auto text = ReadFile(path);
    if (!text) throw ContentError(path + ": cannot be read");
    CatalogForm::ReadJson(path, *text, texts, catalog, levelBytes);
}

Content::~Content() = default;

bool Content::Has(const std::string& address) const {
    return catalog.contains(address);
}

bool Content::IsSkeleton(const std::string& address) const {
    // Does not use `FindEntry`, which would log an error for what is only a question.
    return Has(address) && catalog.find(address)->second.type == "skeleton";
}

std::vector<std::string> Content::Addresses() const {
    std::vector<std::string> addresses;
    addresses.reserve(catalog.size());
    for (const auto& [address, entry] : catalog) addresses.emplace_back(address);
    // The map has no order of its own; sorting makes the result the same on each call.
    std::ranges::sort(addresses);
    return addresses;
}

// An empty `type` accepts an entry of any type. A wrong type is logged just like an unknown
// address.
const Content::Entry* Content::FindEntry(const std::string& address, std::string_view type) const {
    const auto found = catalog.find(address);
    if (found != catalog.end() && (type.empty() || found->second.type == type)) return &found->second;
    Log::Error("no {} has the address \"{}\"", type.empty() ? "asset" : type, address);
    return nullptr;
}

template <>
Asset<Sprite> Content::Load(const std::string& address) {
    // The map keeps its own share of each sprite, so the plain pointer from `FindSprite` outlives
    // the shared one that `Load` returns there.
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
        // Only a parsed skeleton is stored, so a failed one is read again at the next `Load`.
        return skeletons[address] = std::move(data);
    } catch (const RecordError& error) {
        Log::Error("{}: {}", address, error.what());
        return nullptr;
    }
}

template <>
Asset<SoundClip> Content::Load(const std::string& address) {
    const Entry* entry = FindEntry(address, "sound");
    // Not kept in a map: each load makes a new clip, which lives as long as its users hold it.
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
    // A count of 1 is the map's own share, so no one else holds the skeleton.
    std::erase_if(skeletons, [](const auto& loaded) { return loaded.second.use_count() == 1; });
}

RemoteFile Content::RemoteFileOf(const Stored& stored) const {
    // The host knows a file by its name, the cache by its hash, so files with equal contents share
    // one place in the cache.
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
    // Without a cache folder, remote files are read straight from the data folder, and nothing is
    // fetched.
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
        // Reached when the cached file is absent or fails `Matches`.
        return file.Fetch();
    };
}

PictureLevels Content::LevelsOf(const std::string& address) const {
    const auto found = catalog.find(address);
    // Gives an empty result without logging, unlike `FindEntry`.
    if (found == catalog.end() || found->second.type != "sprite") return {};
    const Entry& entry = found->second;
    return {entry.pixels, static_cast<int>(entry.levelCount)};
}

std::function<std::optional<std::string>()> Content::LevelReaderOf(const std::string& address, int level) const {
    const auto found = catalog.find(address);
    // Levels count from 1, the finest; anything outside the entry's count gives a null function,
    // which must be tested before it is called.
    if (found == catalog.end() || level < 1 || level > static_cast<int>(found->second.levelCount)) return nullptr;
    const Entry& entry = found->second;
    const auto bytes = levelBytes.begin() + entry.firstLevel;
    // Levels lie one after another in the file: with 100, 25 and 10 bytes, level 3 starts at 125
    // and is 10 long.
    const std::int64_t offset = std::accumulate(bytes, bytes + level - 1, std::int64_t{0});
    const auto size = static_cast<size_t>(bytes[level - 1]);
    return
        [read = ReaderOf(entry, entry.levels), file = entry.levels.File(), offset = static_cast<size_t>(offset), size] {
            auto bytes = read();
            if (bytes && bytes->size() >= offset + size) {
                // Cut in place, so that the copy's bytes are held once.
                bytes->resize(offset + size);
                // The tail is already gone, so only this level's bytes are shifted to the front.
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
    // Taken before the folder is opened, so that a change made during the listing counts as later
    // than it.
    const auto listedAt = std::chrono::system_clock::now();
    // Read by name alone: the cache holds a file for each of some two thousand assets, and a start reads it. The names
    // are kept one after another in one text, and looked up by view.
    std::string names;
    // Ends are noted instead of views, because `names` may move while it grows.
    std::vector<size_t> ends;
    // A folder that cannot be opened counts as empty, and every file that is not packaged is then
    // missing.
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
    // "ab" and "cde" are held as "abcde" with the ends 2 and 5.
    for (size_t start = 0; const size_t end : ends) {
        present.insert(std::string_view(names).substr(start, end - start));
        start = end;
    }
    std::vector<RemoteFile> missing;
    for (const auto& [address, entry] : catalog) {
        for (const Stored* stored : {&entry.stored, &entry.levels}) {
            // `insert` both looks up and marks: a hash that is present, or was already listed for
            // another entry, is skipped, so each file is fetched once.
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
    // Only something that exists and is no folder blocks; an absent cache folder does not.
    if (options.cacheFolder.empty() || !std::filesystem::exists(options.cacheFolder, error)) return std::nullopt;
    if (std::filesystem::is_directory(options.cacheFolder, error)) return std::nullopt;
    return options.cacheFolder;
}

std::shared_ptr<Download> Content::StartDownload() {
    auto started = std::make_shared<Download>(MissingFiles(), options.downloadsInBackground);
    // `download` does not own it: once the caller drops the result, `Pump` has nothing left to
    // drive.
    download = started;
    return started;
}

void Content::ClearCache() {
    std::error_code error;
    if (options.cacheFolder.empty()) return;
    // Forgotten before the removal, so that a removal cut short leaves no claim that the cache is
    // complete.
    CacheListing(options.cacheFolder, options.dataFolder / "catalog.json").Forget();
    std::filesystem::remove_all(options.cacheFolder, error);
}

void Content::Pump() {
    if (const auto running = download.lock()) running->Pump();
    // The list is emptied before its actions run, so one that defers another does not disturb this
    // loop; the new one waits for the next `Pump`.
    for (const Action& action : std::exchange(deferred, {})) action();
}
