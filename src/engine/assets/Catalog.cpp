/*
 * Reads the catalog into entries from either of two forms, JSON or a binary pack, and bakes the
 * one into the other. In both, the entries hold views into one `CatalogTexts`, which must outlive
 * them and must not reallocate. `Pack` goes through `ReadJson` and lays the result out as fixed
 * records; `ReadPack` checks that layout before it trusts any offset in it. Picture levels lie in
 * one shared list, of which each entry holds a range.
 */
#include "engine/assets/Catalog.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <numeric>

#include <libdeflate.h>
#include <simdjson.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace {

/// A field of a catalog entry, or the reason it cannot be read.
struct BadField : std::runtime_error {
    BadField(std::string_view name, const char* expected)
        : std::runtime_error(Format("{}: expected {}", name, expected)) {}
};

// Turns a simdjson error into a BadField, which `ReadJson` catches to add the path and the
// address. The value is taken unchecked only after that test.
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

constexpr std::string_view LEVELS_SUFFIX = ".levels";

/// One string, as small to read as it can be: "WIDTH HEIGHT" of the picture, the bytes of each copy, the finest
/// first, and the file's hash. False when it is not. Read in place, since a catalog holds some two thousand.
bool ReadLevels(CatalogEntry& entry, std::string_view address, std::string_view text, CatalogTexts& texts,
                std::vector<std::int64_t>& allLevelBytes) {
    // The hash starts after the last space. Without a space `rfind` gives npos, which plus 1 wraps
    // to 0, so the loop below does not run and the count of 0 is refused.
    const size_t hash = text.rfind(' ') + 1;
    const size_t first = allLevelBytes.size();
    std::int64_t size[2] = {};
    size_t count = 0;
    // "8 4 100 25 abc" has its hash at 11: 8 and 4 become the size, 100 and 25 are appended as
    // levels, and the count ends at 4, two of them levels.
    for (size_t start = 0; start < hash; ++count) {
        const size_t end = text.find(' ', start);
        std::int64_t value = 0;
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, value);
        // The number must fill the whole stretch up to the space, so "12x", two spaces in a row
        // and negative numbers are all refused.
        if (error != std::errc() || stop != text.data() + end || value < 0) {
            // The list is shared by all entries, so what this one appended is taken back.
            allLevelBytes.resize(first);
            return false;
        }
        if (count < 2)
            size[count] = value;
        else
            allLevelBytes.push_back(value);
        start = end + 1;
    }
    // Two numbers for the size and at least one level are needed. The size must fit an int, and
    // positions in the list must fit the 32 bits of `firstLevel`.
    if (count < 3 || size[0] > std::numeric_limits<int>::max() || size[1] > std::numeric_limits<int>::max() ||
        allLevelBytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        allLevelBytes.resize(first);
        return false;
    }
    entry.pixels = {static_cast<int>(size[0]), static_cast<int>(size[1])};
    entry.firstLevel = static_cast<std::uint32_t>(first);
    entry.levelCount = static_cast<std::uint32_t>(count - 2);
    // `address` is already a kept text, so the name can view it without a second copy.
    entry.levels.name = address;
    entry.levels.suffix = LEVELS_SUFFIX;
    entry.levels.bytes = std::accumulate(allLevelBytes.begin() + first, allLevelBytes.end(), std::int64_t{0});
    entry.levels.sha256 = texts.Keep(text.substr(hash));
    return true;
}

/// Throws BadField. False when the levels are malformed.
bool ReadEntry(CatalogEntry& entry, std::string_view address, simdjson::dom::element json, CatalogTexts& texts,
               std::vector<std::int64_t>& allLevelBytes) {
    const auto object = Get("an entry", json.get_object(), "an object");
    bool hasType = false;
    // Stays true for an entry without levels, which is well formed.
    bool hasLevelsRead = true;
    // Fields with other names are passed over, so a catalog may carry more than is read here.
    for (const auto [name, value] : object) {
        if (name == "type") {
            entry.type = texts.Keep(Text(name, value));
            hasType = true;
        } else if (name == "file") {
            entry.stored.name = texts.Keep(Text(name, value));
        } else if (name == "bytes") {
            entry.stored.bytes = Get(name, value.get_int64(), "a whole number");
        } else if (name == "sha256") {
            entry.stored.sha256 = texts.Keep(Text(name, value));
        } else if (name == "packaged") {
            entry.isPackaged = Get(name, value.get_bool(), "true or false");
        } else if (name == "width") {
            entry.size.x = Number(name, value);
        } else if (name == "height") {
            entry.size.y = Number(name, value);
        } else if (name == "hollow") {
            entry.isHollow = Get(name, value.get_bool(), "true or false");
        } else if (name == "seconds") {
            entry.seconds = Number(name, value);
        } else if (name == "fps") {
            entry.video.framesPerSecond = Number(name, value);
        } else if (name == "frames") {
            for (const auto frame : Get(name, value.get_array(), "a list"))
                entry.video.frames.emplace_back(Text(name, frame));
        } else if (name == "slice") {
            const auto sides = Get(name, value.get_array(), "four numbers");
            if (sides.size() != 4) throw BadField(name, "four numbers");
            entry.slice = {Number(name, sides.at(0)), Number(name, sides.at(1)), Number(name, sides.at(2)),
                           Number(name, sides.at(3))};
        } else if (name == "levels") {
            hasLevelsRead = ReadLevels(entry, address, Get(name, value.get_string(), "a text"), texts, allLevelBytes);
        }
    }
    // The type is the one field that an entry must have; the others keep their defaults.
    if (!hasType) throw BadField("type", "a text");
    return hasLevelsRead;
}

// The pack's parts, each copied out of the pack's bytes, which need not be aligned.

/// Where a text lies in the pack's texts.
struct Span {
    std::uint32_t start = 0;
    std::uint32_t size = 0;
};

// Two 32-bit fields, then 64 bits at byte 8, four 32-bit fields from 16 to 32, and 64 bits at 32:
// 40 bytes, with `unused` filling what would otherwise be a gap.
struct Header {
    /// Tells a pack baked on a machine of the other byte order.
    std::uint32_t byteOrder = 0;
    /// Of everything after the header.
    std::uint32_t crc32 = 0;
    std::uint64_t jsonBytes = 0;
    std::uint32_t entries = 0;
    std::uint32_t levels = 0;
    std::uint32_t frames = 0;
    std::uint32_t unused = 0;
    std::uint64_t textBytes = 0;
};

// The spans take bytes 0 to 40, the two 64-bit sizes up to 56, the floats up to 88, the pixels up
// to 96, the ranges up to 112 and the flags with their filler up to 120. A change of fields
// changes the pack's format, so `Pack` and `ReadPack` must change with it.
struct Record {
    Span address, type, file, sha256, levelsSha256;
    std::int64_t bytes = 0;
    std::int64_t levelsBytes = 0;
    float width = 0, height = 0;
    float slice[4] = {};
    float seconds = 0;
    float framesPerSecond = 0;
    std::int32_t pixels[2] = {};
    std::uint32_t firstLevel = 0, levelCount = 0;
    std::uint32_t firstFrame = 0, frameCount = 0;
    std::uint8_t isPackaged = 0, isHollow = 0, hasLevels = 0;
    std::uint8_t unused[5] = {};
};

// Its four bytes all differ, so a machine of the other byte order reads 0x04030201 and refuses the
// pack.
constexpr std::uint32_t ORDER_MARK = 0x01020304;

// Laid out without padding, so that a pack's every byte is written.
static_assert(sizeof(Span) == 8 && sizeof(Header) == 40 && sizeof(Record) == 120);

// Writes the part's bytes as they lie in memory, so it suits only plain structs and numbers that
// hold no pointers.
template <class T>
void Append(std::string& pack, const T& part) {
    pack.append(reinterpret_cast<const char*>(&part), sizeof(T));
}

// Copies instead of casting the pointer: the first line is 20 bytes and the header 40, so records
// start at byte 60, which is no multiple of 8.
template <class T>
T Take(const char* at) {
    T part;
    std::memcpy(&part, at, sizeof(T));
    return part;
}

std::uint32_t Crc32(std::string_view bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

}  // namespace

std::string CatalogFile::File() const {
    std::string file;
    file.reserve(name.size() + suffix.size());
    return file.append(name).append(suffix);
}

bool CatalogFile::HasSafeName() const {
    const auto isHexDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    // An empty file passes, since an entry without levels has an empty `levels`. Otherwise 64 hex
    // digits leave no room for a slash or a dot.
    return IsEmpty() || (sha256.size() == 64 && std::ranges::all_of(sha256, isHexDigit));
}

std::string_view CatalogTexts::Keep(std::string_view text) {
    // Growing would move what the entries view.
    if (text.size() > texts.capacity() - texts.size()) throw ContentError("the catalog's texts pass its size");
    const size_t start = texts.size();
    texts += text;
    // The view is made before the cut: `substr` on the string itself would return a temporary, and
    // the result would dangle.
    return std::string_view(texts).substr(start, text.size());
}

// simdjson may read up to SIMDJSON_PADDING bytes past the end of its input, and copies a string
// that has less spare capacity than that.
static_assert(simdjson::SIMDJSON_PADDING <= READ_PADDING, "a file's text is parsed where it was read");

namespace CatalogForm {

// The catalog is the largest document that a start reads, so it goes straight into its entries, without a tree.
void ReadJson(const std::string& path, const std::string& json, std::unique_ptr<CatalogTexts>& texts,
              CatalogEntries& entries, std::vector<std::int64_t>& levelBytes) {
    // The parser owns the parsed document, and the keys and texts it hands out end with it, so
    // whatever the entries view has to go through `Keep`.
    simdjson::dom::parser parser;
    simdjson::dom::object root;
    if (const auto error = parser.parse(json).get_object().get(root)) {
        throw ContentError(Format("{}: {}", path, simdjson::error_message(error)));
    }
    simdjson::dom::element assets;
    if (root["assets"].get(assets)) throw ContentError(path + ": the assets are missing");
    simdjson::dom::object byAddress;
    if (assets.get_object().get(byAddress)) throw ContentError(path + ": the assets are not an object");
    // Every text is one of the file's, unescaped and kept once, so the file's size holds them all.
    texts = std::make_unique<CatalogTexts>(json.size());
    entries.reserve(byAddress.size());
    for (const auto [key, fields] : byAddress) {
        // The key is kept before it is inserted, because the map stores the view and not the
        // characters.
        const std::string_view address = texts->Keep(key);
        try {
            // An address that occurs twice starts again from defaults, so the later one replaces
            // the earlier instead of mixing with it.
            CatalogEntry& entry = entries[address] = {};
            const bool hasLevelsRead = ReadEntry(entry, address, fields, *texts, levelBytes);
            if (!entry.HasSafeNames()) throw ContentError(Format("{}: {} has a malformed hash", path, address));
            if (!hasLevelsRead) throw ContentError(Format("{}: {} has malformed levels", path, address));
        } catch (const BadField& error) {
            throw ContentError(Format("{}: {}: {}", path, address, error.what()));
        }
    }
}

// Bakes the pack from the parsed entries, so it holds just what `ReadJson` would give, and a
// catalog that cannot be read throws here and yields no pack.
std::string Pack(const std::string& json) {
    // Declared before the entries, so that it is destroyed after them; their nodes live in it.
    std::pmr::monotonic_buffer_resource memory;
    CatalogEntries entries(&memory);
    std::unique_ptr<CatalogTexts> texts;
    std::vector<std::int64_t> levelBytes;
    ReadJson("catalog.json", json, texts, entries, levelBytes);

    // In the order of their addresses, so that the same catalog packs to the same bytes.
    std::vector<const std::pair<const std::string_view, CatalogEntry>*> sorted;
    sorted.reserve(entries.size());
    for (const auto& entry : entries) sorted.push_back(&entry);
    std::ranges::sort(sorted, {}, [](const auto* entry) { return entry->first; });

    std::string allTexts;
    // Gives back an offset and not a view, because `allTexts` moves as it grows. Offsets also mean
    // the same once the pack is read elsewhere.
    const auto keep = [&allTexts](std::string_view text) {
        const Span span{static_cast<std::uint32_t>(allTexts.size()), static_cast<std::uint32_t>(text.size())};
        allTexts += text;
        return span;
    };
    std::string records;
    std::string frames;
    std::vector<std::int64_t> packedLevels;
    std::uint32_t frameCount = 0;
    for (const auto* const item : sorted) {
        const auto& [address, entry] = *item;
        Record record;
        record.address = keep(address);
        record.type = keep(entry.type);
        record.file = keep(entry.stored.name);
        record.sha256 = keep(entry.stored.sha256);
        record.levelsSha256 = keep(entry.levels.sha256);
        record.bytes = entry.stored.bytes;
        record.levelsBytes = entry.levels.bytes;
        record.width = entry.size.x;
        record.height = entry.size.y;
        std::ranges::copy(
            std::initializer_list<float>{entry.slice.left, entry.slice.top, entry.slice.right, entry.slice.bottom},
            record.slice);
        record.seconds = entry.seconds;
        record.framesPerSecond = entry.video.framesPerSecond;
        record.pixels[0] = entry.pixels.x;
        record.pixels[1] = entry.pixels.y;
        // Levels are numbered anew in address order. If "b" with 2 levels came before "a" with 3
        // in the JSON, "b" began at 0 and "a" at 2; packed, "a" begins at 0 and "b" at 3.
        record.firstLevel = static_cast<std::uint32_t>(packedLevels.size());
        record.levelCount = entry.levelCount;
        packedLevels.insert(packedLevels.end(), levelBytes.begin() + entry.firstLevel,
                            levelBytes.begin() + entry.firstLevel + entry.levelCount);
        record.firstFrame = frameCount;
        record.frameCount = static_cast<std::uint32_t>(entry.video.frames.size());
        // The texts of the frames go to `allTexts`, and their spans to `frames`. That is a string
        // of bytes, so the number of spans is counted apart in `frameCount`.
        for (const std::string& frame : entry.video.frames) Append(frames, keep(frame));
        frameCount += record.frameCount;
        record.isPackaged = entry.isPackaged;
        record.isHollow = entry.isHollow;
        // The name and the suffix of the levels file are not stored, as both follow from the
        // address; this flag tells `ReadPack` to rebuild them.
        record.hasLevels = !entry.levels.IsEmpty();
        Append(records, record);
    }

    // Records, levels, frames, texts: `ReadPack` computes its offsets from this order.
    std::string body = std::move(records);
    for (const std::int64_t bytes : packedLevels) Append(body, bytes);
    body += frames;
    body += allTexts;
    Header header;
    header.byteOrder = ORDER_MARK;
    // Taken once the body is complete. The header lies outside it and is checked by its mark and
    // by its counts adding up to the pack's size.
    header.crc32 = Crc32(body);
    header.jsonBytes = json.size();
    header.entries = static_cast<std::uint32_t>(sorted.size());
    header.levels = static_cast<std::uint32_t>(packedLevels.size());
    header.frames = frameCount;
    header.textBytes = allTexts.size();
    std::string pack(FIRST_LINE);
    Append(pack, header);
    return pack + body;
}

// Works in two stages: the header, the total size and the checksum are checked before the pack is
// kept, then each record's spans and ranges before they are followed. `texts` and `levelBytes` are
// set only at the end.
bool ReadPack(std::string pack, std::uint64_t jsonBytes, std::unique_ptr<CatalogTexts>& texts, CatalogEntries& entries,
              std::vector<std::int64_t>& levelBytes) {
    const size_t headerAt = FIRST_LINE.size();
    const size_t bodyAt = headerAt + sizeof(Header);
    if (!pack.starts_with(FIRST_LINE) || pack.size() < bodyAt) return false;
    const auto header = Take<Header>(pack.data() + headerAt);
    // Counts of 32 bits, so that no size below can overflow.
    const std::uint64_t recordsAt = bodyAt;
    // With 2 entries, 3 levels and 1 frame, the records start at 60, the levels at 300, the frames
    // at 324 and the texts at 332.
    const std::uint64_t levelsAt = recordsAt + std::uint64_t{header.entries} * sizeof(Record);
    const std::uint64_t framesAt = levelsAt + std::uint64_t{header.levels} * sizeof(std::int64_t);
    const std::uint64_t textsAt = framesAt + std::uint64_t{header.frames} * sizeof(Span);
    // `textBytes` is a full 64 bits, so it is held against the pack's size first; only then can
    // the sum after it not wrap round.
    if (header.byteOrder != ORDER_MARK || header.jsonBytes != jsonBytes || header.textBytes > pack.size() ||
        textsAt + header.textBytes != pack.size() || Crc32(std::string_view(pack).substr(bodyAt)) != header.crc32) {
        return false;
    }

    // The pack is moved before any view is made, because a moved string may hold its characters at
    // another place. From here on, all reading goes through `all`.
    auto kept = std::make_unique<CatalogTexts>(std::move(pack));
    const std::string_view all = kept->All();
    const std::string_view allTexts = all.substr(textsAt);
    // Added in 64 bits: in 32, a start of 0xFFFFFFFF and a size of 2 would wrap to 1 and seem to
    // fit.
    const auto fits = [&allTexts](Span span) { return std::uint64_t{span.start} + span.size <= allTexts.size(); };
    // Of a span that fits.
    const auto text = [&allTexts](Span span) { return allTexts.substr(span.start, span.size); };
    std::vector<std::int64_t> readLevels(header.levels);
    // An empty vector's data may be null, which `memcpy` does not accept even for 0 bytes.
    if (header.levels) std::memcpy(readLevels.data(), all.data() + levelsAt, header.levels * sizeof(std::int64_t));

    // The entries view `kept`, which is destroyed on return, so they must not be left behind for
    // the caller.
    const auto fail = [&entries] {
        entries.clear();
        return false;
    };
    entries.reserve(header.entries);
    for (std::uint32_t i = 0; i < header.entries; ++i) {
        const auto record = Take<Record>(all.data() + recordsAt + std::uint64_t{i} * sizeof(Record));
        const bool isWhole = fits(record.address) && fits(record.type) && fits(record.file) && fits(record.sha256) &&
                             fits(record.levelsSha256) &&
                             std::uint64_t{record.firstLevel} + record.levelCount <= header.levels &&
                             std::uint64_t{record.firstFrame} + record.frameCount <= header.frames;
        if (!isWhole) return fail();
        // An address that occurs twice fails the whole pack. The reference taken next stays valid,
        // since this map does not move its elements.
        const auto [placed, isNew] = entries.try_emplace(text(record.address));
        if (!isNew) return fail();
        CatalogEntry& entry = placed->second;
        entry.type = text(record.type);
        entry.stored = {text(record.file), {}, record.bytes, text(record.sha256)};
        entry.isPackaged = record.isPackaged;
        entry.size = {record.width, record.height};
        entry.slice = {record.slice[0], record.slice[1], record.slice[2], record.slice[3]};
        entry.isHollow = record.isHollow;
        entry.seconds = record.seconds;
        entry.video.framesPerSecond = record.framesPerSecond;
        entry.video.frames.reserve(record.frameCount);
        for (std::uint32_t frame = 0; frame < record.frameCount; ++frame) {
            const auto span =
                Take<Span>(all.data() + framesAt + (std::uint64_t{record.firstFrame} + frame) * sizeof(Span));
            // The record's check covers only the range of frames; each span within it needs its
            // own.
            if (!fits(span)) return fail();
            entry.video.frames.emplace_back(text(span));
        }
        entry.pixels = {record.pixels[0], record.pixels[1]};
        if (record.hasLevels) {
            entry.levels = {placed->first, LEVELS_SUFFIX, record.levelsBytes, text(record.levelsSha256)};
        }
        entry.firstLevel = record.firstLevel;
        entry.levelCount = record.levelCount;
        if (!entry.HasSafeNames()) return fail();
    }
    // Moving the pointer leaves the `CatalogTexts` object where it is, so the views in the entries
    // stay valid.
    texts = std::move(kept);
    levelBytes = std::move(readLevels);
    return true;
}

}  // namespace CatalogForm
