#include "bake/Cache.h"

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {
namespace {

/// Raise this whenever the same inputs would bake to something different, as when the game's decoder reduces or bleeds
/// a picture otherwise, since a PNG's stored levels are its reduction, bled.
constexpr std::string_view FORMAT_VERSION = "9";

/// An entry is one line of JSON that lists the assets, followed by their files.
std::string Pack(const Assets& assets) {
    Json index = Json::array();
    std::string files;
    for (const Asset& asset : assets) {
        index.push_back({asset.address, asset.details, asset.extension, asset.bytes.size(), asset.levels.size()});
        files += asset.bytes + asset.levels;
    }
    return index.dump() + "\n" + files;
}

/// Nothing for an entry that was cut short, which is then simply baked again.
std::optional<Assets> Unpack(const std::string& entry) {
    size_t offset = entry.find('\n') + 1;
    const Json index = Json::parse(entry.substr(0, offset), nullptr, false);
    if (!index.is_array()) return std::nullopt;
    Assets assets;
    for (const Json& item : index) {
        const auto size = item.at(3).get<size_t>();
        const auto levels = item.at(4).get<size_t>();
        if (offset + size + levels > entry.size()) return std::nullopt;
        assets.push_back({item[0], item[1], item[2], entry.substr(offset, size), entry.substr(offset + size, levels)});
        offset += size + levels;
    }
    return assets;
}

}  // namespace

FileLock::FileLock(const fs::path& path) {
    fs::create_directories(path.parent_path());
    descriptor = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::runtime_error("cannot open " + path.string());
    flock(descriptor, LOCK_EX);
}

FileLock::~FileLock() {
    close(descriptor);
}

Assets Cache::Get(const std::string& inputs, const std::function<Assets()>& make) const {
    const std::string key = Sha256(inputs);
    const fs::path entry = folder / FORMAT_VERSION / key.substr(0, 2) / key;
    const FileLock lock(entry.string() + ".lock");
    if (fs::exists(entry)) {
        if (auto assets = Unpack(ReadFile(entry))) return *assets;
    }
    Assets assets = make();
    WriteFile(entry, Pack(assets));
    return assets;
}

}  // namespace bake
