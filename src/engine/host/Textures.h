#pragma once

#include <chrono>
#include <future>
#include <map>
#include <optional>

#include "engine/host/Pixels.h"
#include "engine/host/Renderer.h"
#include "engine/host/Sdl.h"
#include "engine/host/Workers.h"
#include "engine/scene/Painter.h"

using TexturePtr = SdlPtr<SDL_Texture, SDL_DestroyTexture>;

TexturePtr CreateTexture(SDL_Renderer& renderer, int width, int height);

/// The sprites that are on the graphics card. Each is decoded off the main thread when it is first wanted, no finer
/// than it is shown, and those not wanted for a while make room for others.
class Textures {
public:
    struct Texture {
        TexturePtr texture;
        bool isOpaque = false;
    };

    using Moment = std::chrono::steady_clock::time_point;
    /// Awaits every sprite, and at its finest needed.
    static constexpr Moment FOREVER = Moment::max();

    explicit Textures(SDL_Renderer& renderer) : renderer(renderer) {}
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// Begins to load what the frame needs, and takes in what has arrived, awaiting until `deadline` only the sprites
    /// that have nothing to show meanwhile.
    void Prepare(const DrawList& list, Moment deadline);
    /// Begins to decode those not yet here nor on their way, the first first.
    void Preload(const std::vector<ShownSprite>& sprites);
    /// Those of the prepared frame, the largest first.
    std::vector<ShownSprite> LastFrameSprites() const;
    /// For a sprite of the prepared frame. The texture is null while it is on its way.
    const Texture& Of(const DrawList::Material& material) const { return entries.at(KeyOf(material)); }

private:
    /// A sprite at one level of detail: each level halves it.
    struct Decoded : Picture {
        bool isOpaque = false;
        MemoryLimit::Room room;
    };

    struct Entry : Texture {
        std::future<Decoded> loading;
        int level = 0;
        int fullWidth = 0;
        size_t bytes = 0;
        float pixelsAcross = 0;
        /// The sprite's, in canvas units.
        float area = 0;
        std::int64_t lastWanted = 0;
        /// Since when it has been finer than it need be, if it is, on the frames' real clock.
        std::optional<double> tooFineSince;
        bool hasFailed = false;
    };

    using Key = std::pair<std::string, bool>;

    static Key KeyOf(const DrawList::Material& material);
    /// Takes room in `inFlight` for its pixels, if it is given.
    static Decoded Decode(const Key& key, const std::string& bytes, float pixelsAcross, int maxLevel,
                          MemoryLimit* inFlight);
    /// Decodes it for a sprite this many pixels across, within the limit of pixels in flight if `isLimited`.
    void Load(const Key& key, Entry& entry, float pixelsAcross, int maxLevel, bool isLimited = true);
    void Upload(Entry& entry, const Decoded& decoded);
    /// Drops the textures wanted longest ago, but for those of the prepared frame, until the rest fit in `budget`
    /// with the `arrivingBytes` that replace those of `arriving`. Tells whether they fit.
    bool Evict(size_t budget, const Entry* arriving, size_t arrivingBytes);

    SDL_Renderer& renderer;
    /// The pixels that are decoding or decoded but not yet uploaded. It outlives the entries and the workers, whose
    /// decodings hold room in it.
    MemoryLimit inFlight;
    std::map<Key, Entry> entries;
    std::int64_t frame = 0;
    /// Since malloc last gave back what it could.
    size_t bytesDropped = 0;
    Workers workers;
};
