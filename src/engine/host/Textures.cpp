#include "engine/host/Textures.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"

namespace {

/// What is kept beyond the present frame's needs, in screenfuls of pixels: a larger window needs finer textures.
constexpr size_t BUDGET_SCREENS = 12;
/// A texture may be magnified this much before a finer one is made.
constexpr float MAX_MAGNIFICATION = 1.15f;
/// Things pop in from nothing, so a sprite is reduced further only once it has stayed small for some frames, and
/// well below the size of a finer level: a sprite that pulses or a burst of particles would otherwise be decoded and
/// uploaded again and again, which stalls drawing.
constexpr int MAX_FIRST_LEVEL = 1;
constexpr int SETTLE_FRAMES = 120;
constexpr float REDUCTION_MARGIN = 1.5f;

template <class T>
bool Arrives(const std::future<T>& loading, Textures::Moment deadline) {
    if (deadline != Textures::FOREVER) return loading.wait_until(deadline) == std::future_status::ready;
    loading.wait();
    return true;
}

int LevelFor(int fullWidth, float pixelsAcross) {
    const float excess = static_cast<float>(fullWidth) * MAX_MAGNIFICATION / std::max(pixelsAcross, 1.0f);
    return std::min(FloorToInt(std::log2(std::max(excess, 1.0f))), Picture::MAX_LEVEL);
}

}  // namespace

TexturePtr CreateTexture(SDL_Renderer& renderer, int width, int height) {
    return TexturePtr(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

Textures::Key Textures::KeyOf(const DrawList::Material& material) {
    return {material.sprite->address, material.isGray};
}

void Textures::Prepare(const DrawList& list, Moment deadline) {
    ++frame;
    for (const DrawList::Batch& batch : list.batches) {
        if (!batch.material.sprite) continue;
        Entry& entry = entries[KeyOf(batch.material)];
        const bool isFirstUse = std::exchange(entry.lastWanted, frame) != frame;
        entry.pixelsAcross = isFirstUse ? batch.pixelsAcross : std::max(entry.pixelsAcross, batch.pixelsAcross);
        entry.area = batch.material.sprite->size.x * batch.material.sprite->size.y;
    }
    struct Job {
        const Key* key;
        Entry* entry;
        float pixelsAcross;
        int maxLevel;
    };
    std::vector<Job> jobs;
    for (auto& [key, entry] : entries) {
        if (entry.lastWanted != frame || entry.loading.valid() || entry.hasFailed) continue;
        const int wanted = LevelFor(entry.fullWidth, entry.pixelsAcross);
        const bool isTooFine = LevelFor(entry.fullWidth, entry.pixelsAcross * REDUCTION_MARGIN) > entry.level;
        entry.framesTooFine = isTooFine ? entry.framesTooFine + 1 : 0;
        if (!entry.texture) {
            jobs.push_back({&key, &entry, entry.pixelsAcross, MAX_FIRST_LEVEL});
        } else if (wanted < entry.level) {
            jobs.push_back({&key, &entry, entry.pixelsAcross, Picture::MAX_LEVEL});
        } else if (entry.framesTooFine > SETTLE_FRAMES) {
            jobs.push_back({&key, &entry, entry.pixelsAcross * REDUCTION_MARGIN, Picture::MAX_LEVEL});
        }
    }
    // The largest first, so that no long decoding begins when the others are done.
    std::ranges::sort(jobs, std::greater(), [](const Job& job) { return job.entry->area; });
    for (const Job& job : jobs) Load(*job.key, *job.entry, job.pixelsAcross, job.maxLevel);
    // Only a sprite with nothing to show meanwhile is worth waiting for, unless all are.
    for (auto& [key, entry] : entries) {
        if (!entry.loading.valid()) continue;
        const bool isAwaited = entry.lastWanted == frame && (!entry.texture || deadline == FOREVER);
        if (Arrives(entry.loading, isAwaited ? deadline : Moment())) Upload(entry);
    }
    Evict(BUDGET_SCREENS * 4 * static_cast<size_t>(list.canvas.size.x * list.canvas.size.y));
}

void Textures::Preload(const std::vector<ShownSprite>& sprites) {
    for (const ShownSprite& sprite : sprites) {
        const Key key{sprite.address, sprite.isGray};
        Entry& entry = entries[key];
        if (entry.texture || entry.loading.valid() || entry.hasFailed) continue;
        entry.pixelsAcross = sprite.pixelsAcross;
        Load(key, entry, sprite.pixelsAcross, MAX_FIRST_LEVEL);
    }
}

std::vector<ShownSprite> Textures::LastFrameSprites() const {
    std::vector<std::pair<float, ShownSprite>> shown;
    for (const auto& [key, entry] : entries) {
        if (entry.lastWanted == frame) shown.push_back({entry.area, {key.first, key.second, entry.pixelsAcross}});
    }
    std::ranges::stable_sort(shown, std::greater(), [](const auto& sprite) { return sprite.first; });
    std::vector<ShownSprite> sprites;
    sprites.reserve(shown.size());
    for (auto& [area, sprite] : shown) sprites.push_back(std::move(sprite));
    return sprites;
}

Textures::Decoded Textures::Decode(const Key& key, const std::string& bytes, float pixelsAcross, int maxLevel) {
    const auto& [address, isGray] = key;
    Decoded decoded;
    try {
        static_cast<Picture&>(decoded) = Picture::Decode(
            bytes, [&](int fullWidth) { return std::min(LevelFor(fullWidth, pixelsAcross), maxLevel); });
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", address, error.what());
        return {};
    }
    if (isGray) decoded.pixels.MakeGray();
    decoded.isOpaque = decoded.pixels.IsOpaque();
    if (!decoded.isOpaque) decoded.pixels.Premultiply();
    return decoded;
}

void Textures::Load(const Key& key, Entry& entry, float pixelsAcross, int maxLevel) {
    const auto read = Content::Instance().ReaderOf(key.first);
    entry.loading = workers.Run([read, key, pixelsAcross, maxLevel] {
        const auto bytes = read();
        return bytes ? Decode(key, *bytes, pixelsAcross, maxLevel) : Decoded();
    });
}

void Textures::Upload(Entry& entry) {
    const Decoded decoded = entry.loading.get();
    const Pixels& pixels = decoded.pixels;
    entry.texture = pixels.data.empty() ? nullptr : CreateTexture(renderer, pixels.width, pixels.height);
    entry.hasFailed = !entry.texture;
    if (entry.texture) SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
    entry.isOpaque = decoded.isOpaque;
    entry.level = decoded.level;
    entry.fullWidth = decoded.fullWidth;
    entry.bytes = pixels.data.size() * 4;
    entry.framesTooFine = 0;
}

void Textures::Evict(size_t budget) {
    size_t total = 0;
    for (const auto& [key, entry] : entries) total += entry.bytes;
    while (total > budget) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastWanted; });
        if (oldest->second.lastWanted == frame) return;
        total -= oldest->second.bytes;
        entries.erase(oldest);
    }
}
