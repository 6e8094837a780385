#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/host/PageSpace.h"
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
        /// Its own, or a page that it shares with other small sprites.
        SDL_Texture* texture = nullptr;
        bool isOpaque = false;
        /// Where in the texture the sprite lies.
        Rect uv = Painter::WHOLE;
        /// Where in the sprite, from its top left, it is opaque, however it is filtered; empty if nowhere much.
        Rect opaqueMiddle;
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
    /// Takes over those not yet here nor on their way, and keeps the threads that decode them.
    void Preload(SpritePreload preload);
    /// Those of the prepared frame, the largest first.
    std::vector<ShownSprite> LastFrameSprites() const;
    /// For a sprite of the prepared frame. The texture is null while it is on its way.
    const Texture& Of(const DrawList::Material& material) const { return entries.at(KeyOf(material)); }
    /// Whether a sprite has a texture, whether or not the prepared frame shows it.
    bool IsHere(const DrawList::Material& material) const {
        const auto entry = entries.find(KeyOf(material));
        return entry != entries.end() && entry->second.texture;
    }
    /// How many times pixels have been put on a texture: a sprite drawn as before may look different once it changes.
    std::uint64_t Uploads() const { return uploads; }

    /// A sprite at one level of detail: each level halves it.
    struct Decoded : Picture {
        bool isOpaque = false;
        Rect opaqueMiddle;
        MemoryLimit::Room room;
    };
    using Key = std::pair<std::string, bool>;

    /// The first load of a sprite shown this many pixels across, begun on one of `workers`.
    static std::future<Decoded> StartFirstLoad(Workers& workers, const Key& key, float pixelsAcross);

private:
    /// Where a sprite lies on a page, in cells, with its border.
    struct Place {
        int page = -1;
        Vec2i at;
        Vec2i size;
    };

    /// Small sprites that are not opaque share textures of this kind, so that they are drawn together: each change
    /// of texture costs a software renderer more than a sprite's pixels do. A page's texture is made when first
    /// needed and freed when its last sprite goes.
    struct Page {
        TexturePtr texture;
        PageSpace space;
        /// How many of the page's rows its texture has: those of a page after the first, while its sprites lie in
        /// the top half or less, since a software renderer writes a texture's whole storage when it is made.
        int rows = 0;
        /// While the texture has fewer rows than the page, what it holds, to be put on a taller one.
        std::unique_ptr<Pixels::Rgba[], decltype(&std::free)> held{nullptr, &std::free};
    };

    /// A texture of a sprite's own kept aside, at the level that it was decoded at, and its pixels' bytes.
    struct Kept {
        TexturePtr texture;
        int level = 0;
        size_t bytes = 0;
        Rect opaqueMiddle;
    };

    struct Entry : Texture {
        TexturePtr own;
        Place place;
        /// While it is on a large texture, the texture of its own that it had before, to go back to at once when it
        /// need no longer be so fine: a hero between one of its skills and the next.
        Kept coarser;
        /// Pixels going onto a large texture a few rows a frame, while it shows what it had, and how many are there.
        std::optional<Decoded> filling;
        int filledRows = 0;
        std::future<Decoded> loading;
        int level = 0;
        int fullWidth = 0;
        size_t bytes = 0;
        float pixelsAcross = 0;
        /// The sprite's, in canvas units.
        float area = 0;
        std::int64_t lastWanted = 0;
        /// The last frame that wanted it and did not hide it under something opaque.
        std::int64_t lastShown = 0;
        /// Since when it has been finer than it need be, if it is, on the frames' real clock.
        std::optional<double> tooFineSince;
        bool hasFailed = false;
    };

    /// A sprite that is not opaque and has more pixels than the window is needed at that size only while it is shown
    /// magnified, as a hero is across the window while its skill plays: the textures made for such sprites are kept
    /// for the next ones, because making a texture that large costs a software renderer several times more than
    /// filling it. Each holds one sprite at a time, at its top left, with the sprite's last column and row repeated
    /// beside it for filtering. There are as many as there are heroes that one skill after another can show so at
    /// once: a hero stays fine for a while after its skill.
    static constexpr size_t MAX_LARGE = 2;
    struct Large {
        TexturePtr texture;
        Vec2i size;
        const Entry* holder = nullptr;
    };

    static Key KeyOf(const DrawList::Material& material);
    using Decoder = std::function<Picture(const std::function<void(size_t bytes)>& beforeHolding)>;
    /// What the picture that `decode` gives shows, taking room in `inFlight` for its pixels if it is given. Empty when
    /// it fails, which is logged.
    static Decoded Decode(const Key& key, const Decoder& decode, MemoryLimit* inFlight);
    static std::future<Decoded> StartLoad(Workers& workers, const Key& key, float pixelsAcross, int maxLevel,
                                          MemoryLimit* inFlight, bool isUrgent);
    /// Decodes it for a sprite this many pixels across, within the limit of pixels in flight.
    void Load(const Key& key, Entry& entry, float pixelsAcross, int maxLevel);
    /// Marks as shown by this frame the sprites of its list that no opaque sprite or colour drawn after them hides,
    /// taking a sprite that is not here yet for opaque if `isTakenForOpaque`.
    void MarkShown(const DrawList& list, bool isTakenForOpaque);
    void Upload(Entry& entry, Decoded decoded);
    /// Takes in the decodings that have arrived, awaiting those of sprites that this frame shows and that have nothing
    /// to show meanwhile, until `deadline`.
    void TakeInArrived(size_t budget, Moment deadline);
    /// Awaits every decoding and takes them all in, the same way whatever order they arrive in.
    void TakeInAll(size_t budget);
    /// Sets down what it shows from now on, but for its texture.
    static void Show(Entry& entry, const Decoded& decoded);
    /// Puts the sprite on a page if it is small enough and there is room, with its edge pixels repeated round it so
    /// that filtering at its edges sees what it would in a texture of its own.
    bool PlaceOnPage(Entry& entry, const Pixels& pixels);
    /// Gives the page's texture at least `rows` rows, keeping what it holds and where its sprites find it.
    bool GrowPage(int index, int rows);
    /// Begins to put the sprite on a large texture if it has more pixels than the window and one holds no other. One
    /// that has something to show meanwhile goes on in `Fill`, a share of its rows each frame, since the upload of a
    /// large picture stalls a frame of a software renderer for longer than its drawing takes.
    bool PlaceOnLarge(Entry& entry, Decoded& decoded);
    /// Uploads up to `maxRows` more of its rows, and shows it from the large texture once all are there.
    void Fill(Entry& entry, int maxRows);
    /// Goes back from a large texture to the coarser texture of its own that it kept, if that is fine enough at
    /// `level`.
    bool ReturnToCoarser(Entry& entry, int level);
    Large* LargeOf(const Entry& entry);
    void Free(Entry& entry);
    void GiveBack(const Place& place);
    bool IsOnLarge(const Entry& entry) const;
    /// What it takes of the budget: on a large texture, which is kept outside the budget whoever holds it, only the
    /// texture that it keeps or shows meanwhile.
    size_t BudgetedBytes(const Entry& entry) const;
    /// Drops the textures wanted longest ago, but for those of the prepared frame, until the rest fit in `budget`
    /// with the `arrivingBytes` that replace those of `arriving`. Tells whether they fit.
    bool Evict(size_t budget, const Entry* arriving, size_t arrivingBytes);
    /// Every upload goes through here, so that `Uploads` counts it.
    void UpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch);

    SDL_Renderer& renderer;
    std::vector<Page> pages;
    /// A paged sprite with its border, kept from one upload to the next, so that its space is neither taken anew nor
    /// cleared for each.
    std::vector<Pixels::Rgba> borderedSprite;
    std::array<Large, MAX_LARGE> larges;
    /// The window's pixels, in bytes.
    size_t screenful = 0;
    /// The pixels that are decoding or decoded but not yet uploaded. It outlives the entries and the workers, whose
    /// decodings hold room in it.
    MemoryLimit inFlight;
    std::map<Key, Entry> entries;
    std::int64_t frame = 0;
    std::uint64_t uploads = 0;
    /// Since malloc last gave back what it could.
    size_t bytesDropped = 0;
    /// Those of preloads taken over, whose jobs may not all have begun.
    std::vector<std::unique_ptr<Workers>> preloadWorkers;
    Workers workers;
};

struct SpritePreload::State {
    struct Sprite {
        Textures::Key key;
        float pixelsAcross = 0;
        std::future<Textures::Decoded> loading;
    };

    std::vector<Sprite> sprites;
    /// Last, so that it goes first: a job not yet begun then drops what it would have decoded.
    std::unique_ptr<Workers> workers = std::make_unique<Workers>();
};
