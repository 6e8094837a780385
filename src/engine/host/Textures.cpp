#include "engine/host/Textures.h"

#include <malloc.h>

#include "engine/assets/Content.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

/// What is kept, in screenfuls of the window's pixels, unless the present frame needs more: a larger window needs finer
/// textures.
constexpr size_t BUDGET_SCREENS = 10;
/// Once textures of this share of the budget have been dropped, a screen has been left, and malloc gives back to the
/// system the space that it and they leave: otherwise the holes in its heap grow from one screen to the next.
constexpr size_t TRIM_SHARE = 2;
/// How many sprites may be decoding or decoded but not yet uploaded: the rest wait for a later frame, unless the frame
/// awaits all.
constexpr int MAX_LOADING = 8;
/// How many screenfuls of the window's pixels those may hold between them, or one sprite if it is larger. Pictures
/// that arrived together otherwise came on top of the textures in the frame that uploaded them, and set the peak. With
/// one, a sprite new to a frame waited behind a hero's rig, and drawn frames were slower.
constexpr size_t IN_FLIGHT_SCREENS = 4;
/// A frame that awaits a sprite takes in, every so often meanwhile, those that have arrived, and so gives their room to
/// the decodings that wait for it.
constexpr std::chrono::milliseconds AWAIT_SLICE{1};
/// A texture may be magnified this much before a finer one is made.
constexpr float MAX_MAGNIFICATION = 1.15f;
/// Things pop in from nothing, so a sprite is reduced further only once it has stayed small for a while, and well
/// below the size of a finer level: a sprite that pulses or a burst of particles would otherwise be decoded and
/// uploaded again and again, which stalls drawing. The while is on the frames' real clock, not counted in those drawn,
/// so that a texture too fine does not stay the longer where fewer are drawn. One with more pixels than the window, a
/// hero's after its skill, is reduced sooner: while it stays, it and the room that it takes make other heroes' skills
/// make textures of their own and drop the effects that they will show.
constexpr int MAX_FIRST_LEVEL = 1;
constexpr double SETTLE_SECONDS = 2;
constexpr double LARGE_SETTLE_SECONDS = 0.5;
constexpr float REDUCTION_MARGIN = 1.5f;
/// Pages are this many pixels square, at most this many, cut into cells of this many pixels; a sprite at most this
/// many pixels across goes on one, with a border this wide. A page's rows are not a power of two of bytes long, so
/// that a sprite's rows do not all fall in the same sets of the processor's cache.
constexpr int PAGE_SIZE = 1040;
constexpr int MAX_PAGES = 4;
constexpr int CELL_SIZE = 16;
constexpr int MAX_PAGED_SIZE = 256;
constexpr int PAGE_BORDER = 2;
/// The large texture is made larger than its first sprite by this share each way, so that others somewhat larger
/// fit; it holds at most this many screenfuls of the window's pixels, so that a picture far larger than a hero, which
/// a screen shows once, does not keep its size.
constexpr float LARGE_SLACK = 0.0625f;
constexpr size_t MAX_LARGE_SCREENS = 3;
/// How much of a sprite going onto a large texture is uploaded each frame, in screenfuls: a hero's rig at full size
/// goes in four frames at most, and shows at half size meanwhile. Uploaded at once, it took a frame 0.5 to 0.7 ms more.
constexpr float FILL_SCREENS = 0.5f;
/// A sprite that lies wholly under an opaque rectangle drawn after it, one of at least this share of the canvas, is
/// hidden: the renderer cuts such rectangles out of what it draws beneath them.
constexpr float LEAST_COVER = 1.0f / 16;

/// Only a sprite too large for a page at any first level is left out while hidden, so that the pages are packed, and
/// filter at their sprites' edges, the same way whatever earlier frames hid.
bool HasOwnTexture(const Sprite& sprite) {
    return std::max(sprite.size.x, sprite.size.y) / static_cast<float>(1 << MAX_FIRST_LEVEL) > MAX_PAGED_SIZE;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

template <class T>
bool IsReady(const std::future<T>& loading) {
    return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int LevelFor(int fullWidth, float pixelsAcross) {
    const float excess = static_cast<float>(fullWidth) * MAX_MAGNIFICATION / std::max(pixelsAcross, 1.0f);
    return std::min(FloorToInt(std::log2(std::max(excess, 1.0f))), Picture::MAX_LEVEL);
}

}  // namespace

TexturePtr CreateTexture(SDL_Renderer& renderer, int width, int height) {
    return TexturePtr(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

void Textures::UpdateTexture(SDL_Texture* texture, const SDL_Rect* area, const void* pixels, int pitch) {
    SDL_UpdateTexture(texture, area, pixels, pitch);
    ++uploads;
}

Textures::~Textures() {
    inFlight.Close();
}

Textures::Key Textures::KeyOf(const DrawList::Material& material) {
    return {material.sprite->address, material.isGray};
}

void Textures::Prepare(const DrawList& list, Moment deadline) {
    ++frame;
    screenful = 4 * static_cast<size_t>(list.canvas.size.x * list.canvas.size.y);
    const size_t budget = BUDGET_SCREENS * screenful;
    inFlight.SetLimit(IN_FLIGHT_SCREENS * screenful);
    const double now = Clock::RealNow();
    for (const DrawList::Batch& batch : list.batches) {
        if (!batch.material.sprite) continue;
        Entry& entry = entries[KeyOf(batch.material)];
        const bool isFirstUse = std::exchange(entry.lastWanted, frame) != frame;
        entry.pixelsAcross = isFirstUse ? batch.pixelsAcross : std::max(entry.pixelsAcross, batch.pixelsAcross);
        entry.area = batch.material.sprite->size.x * batch.material.sprite->size.y;
    }
    // A frame that awaits its art first decodes what may show, taking a sprite not yet here that could hide others
    // for opaque; once all of that is here, what it turns out to hide after all is decoded too.
    const bool isAwaited = deadline == FOREVER;
    MarkShown(list, isAwaited);
    struct Job {
        const Key* key;
        Entry* entry;
        float pixelsAcross;
        int maxLevel;
        bool isWanted = true;
    };
    std::vector<Job> jobs;
    // What is expected counts as wanted by the frame before: it is decoded if it is not here, but not awaited, and
    // it goes before what this frame shows when room must be made.
    for (const DrawList::Expected& expected : list.expected) {
        auto& [key, entry] = *entries.try_emplace(KeyOf(expected.material)).first;
        if (entry.lastWanted >= frame - 1) continue;
        entry.lastWanted = frame - 1;
        entry.pixelsAcross = expected.pixelsAcross;
        entry.area = expected.material.sprite->size.x * expected.material.sprite->size.y;
        // A frame that awaits its art leaves a large sprite that it does not show to the next one.
        const bool isLeft = isAwaited && HasOwnTexture(*expected.material.sprite);
        if (!isLeft && !entry.texture && !entry.loading.valid() && !entry.hasFailed)
            jobs.push_back({&key, &entry, entry.pixelsAcross, MAX_FIRST_LEVEL, false});
    }
    size_t wantedBytes = 0;
    for (const auto& [key, entry] : entries) wantedBytes += entry.lastWanted == frame ? BudgetedBytes(entry) : 0;
    // The frame's own textures cannot make room for each other, so those finer than they need be wait no longer.
    const bool isOverBudget = wantedBytes > budget;
    for (auto& [key, entry] : entries) {
        if (entry.lastWanted != frame || entry.loading.valid() || entry.hasFailed || entry.filling) continue;
        const int wanted = LevelFor(entry.fullWidth, entry.pixelsAcross);
        const bool isTooFine = LevelFor(entry.fullWidth, entry.pixelsAcross * REDUCTION_MARGIN) > entry.level;
        if (!isTooFine) entry.tooFineSince.reset();
        if (isTooFine && !entry.tooFineSince) entry.tooFineSince = now;
        if (!entry.texture) {
            // One that the frame hides is decoded as an expected one is, or by the next frame if this one awaits.
            const bool isShown = entry.lastShown == frame;
            if (isShown || !isAwaited) jobs.push_back({&key, &entry, entry.pixelsAcross, MAX_FIRST_LEVEL, isShown});
        } else if (wanted < entry.level) {
            jobs.push_back({&key, &entry, entry.pixelsAcross, Picture::MAX_LEVEL});
        } else if (entry.tooFineSince &&
                   (isOverBudget ||
                    now - *entry.tooFineSince > (entry.bytes > screenful ? LARGE_SETTLE_SECONDS : SETTLE_SECONDS)) &&
                   !ReturnToCoarser(entry, wanted)) {
            jobs.push_back({&key, &entry, entry.pixelsAcross * REDUCTION_MARGIN, Picture::MAX_LEVEL});
        }
    }
    // What this frame shows first; then those with nothing to show, and the largest first, so that no long decoding
    // begins when the others are done.
    std::ranges::sort(jobs, std::greater(),
                      [](const Job& job) { return std::tuple(job.isWanted, !job.entry->texture, job.entry->area); });
    const auto loading = std::ranges::count_if(entries, [](const auto& entry) { return entry.second.loading.valid(); });
    const int room = std::clamp(MAX_LOADING - static_cast<int>(loading), 0, Count(jobs));
    if (deadline != FOREVER) jobs.resize(static_cast<size_t>(room));
    for (const Job& job : jobs) Load(*job.key, *job.entry, job.pixelsAcross, job.maxLevel);
    if (isAwaited) {
        TakeInAll(budget);
        // Those taken for hiding others may not, and then what they would have hidden is decoded as well.
        MarkShown(list, false);
        bool isComplete = true;
        for (auto& [key, entry] : entries) {
            if (entry.lastShown != frame || entry.texture || entry.loading.valid() || entry.hasFailed) continue;
            Load(key, entry, entry.pixelsAcross, MAX_FIRST_LEVEL);
            isComplete = false;
        }
        if (!isComplete) TakeInAll(budget);
    } else {
        TakeInArrived(budget, deadline);
    }
    const int fillRows = deadline == FOREVER ? std::numeric_limits<int>::max() : 0;
    for (auto& [key, entry] : entries) {
        if (!entry.filling) continue;
        const int width = entry.filling->pixels.width;
        Fill(entry, std::max(fillRows, CeilToInt(static_cast<float>(screenful) * FILL_SCREENS / (4.0f * width))));
    }
    Evict(budget, nullptr, 0);
}

void Textures::TakeInArrived(size_t budget, Moment deadline) {
    // Only a sprite with nothing to show meanwhile is worth waiting for. What arrives after the deadline is taken in by
    // a later frame, but for one in each frame, so that the frame is not spent on making textures, however many
    // decodings end at once.
    bool hasTakenIn = false;
    for (;;) {
        const Entry* awaited = nullptr;
        for (auto& [key, entry] : entries) {
            if (!entry.loading.valid()) continue;
            if (!IsReady(entry.loading)) {
                if (entry.lastShown == frame && !entry.texture) awaited = &entry;
                continue;
            }
            if (hasTakenIn && std::chrono::steady_clock::now() >= deadline) continue;
            hasTakenIn = true;
            Decoded decoded = entry.loading.get();
            // Room is made first, so that the textures are never more than the budget, however many arrive at once.
            const bool fits = Evict(budget, &entry, decoded.pixels.data.size() * sizeof(Pixels::Rgba));
            // A sprite that has shrunk since it was asked for keeps what it shows, rather than go over the budget.
            const bool isTooFine = LevelFor(decoded.fullWidth, entry.pixelsAcross * REDUCTION_MARGIN) > decoded.level;
            if (!fits && isTooFine && entry.texture && entry.lastWanted == frame) {
                if (LevelFor(decoded.fullWidth, entry.pixelsAcross) != entry.level)
                    Load(key, entry, entry.pixelsAcross, Picture::MAX_LEVEL);
                continue;
            }
            Upload(entry, std::move(decoded));
        }
        const Moment time = std::chrono::steady_clock::now();
        if (!awaited || time >= deadline) break;
        awaited->loading.wait_until(std::min(deadline, time + AWAIT_SLICE));
    }
}

void Textures::TakeInAll(size_t budget) {
    // Each decoding gives its room back as it arrives, since those still in flight may wait for it; all are then taken
    // in by their keys. In the order of their arrival, which follows the workers' timing, the pages would be packed
    // otherwise from one run to the next, and the filtering at a sprite's edges differs by a shade from place to place.
    std::vector<std::pair<const Key*, Decoded>> arrived;
    for (;;) {
        Entry* awaited = nullptr;
        for (auto& [key, entry] : entries) {
            if (!entry.loading.valid()) continue;
            if (!IsReady(entry.loading)) {
                awaited = &entry;
                continue;
            }
            arrived.emplace_back(&key, entry.loading.get());
            arrived.back().second.room = {};
        }
        if (!awaited) break;
        awaited->loading.wait_for(AWAIT_SLICE);
    }
    std::ranges::sort(arrived, std::less(), [](const auto& decoded) { return *decoded.first; });
    for (auto& [key, decoded] : arrived) {
        Entry& entry = entries.at(*key);
        Evict(budget, &entry, decoded.pixels.data.size() * sizeof(Pixels::Rgba));
        Upload(entry, std::move(decoded));
    }
}

SpritePreload::SpritePreload(const std::vector<ShownSprite>& sprites) : state(std::make_unique<State>()) {
    for (const ShownSprite& sprite : sprites) {
        const Textures::Key key{sprite.address, sprite.isGray};
        state->sprites.push_back(
            {key, sprite.pixelsAcross, Textures::StartFirstLoad(*state->workers, key, sprite.pixelsAcross)});
    }
}

SpritePreload::SpritePreload(SpritePreload&&) noexcept = default;
SpritePreload& SpritePreload::operator=(SpritePreload&&) noexcept = default;
SpritePreload::~SpritePreload() = default;

void Textures::Preload(SpritePreload preload) {
    for (SpritePreload::State::Sprite& sprite : preload.state->sprites) {
        Entry& entry = entries[sprite.key];
        if (entry.texture || entry.loading.valid() || entry.hasFailed) continue;
        entry.pixelsAcross = sprite.pixelsAcross;
        entry.loading = std::move(sprite.loading);
    }
    preloadWorkers.push_back(std::move(preload.state->workers));
}

std::vector<ShownSprite> Textures::LastFrameSprites() const {
    std::vector<std::pair<float, ShownSprite>> shown;
    for (const auto& [key, entry] : entries) {
        if (entry.lastShown == frame) shown.push_back({entry.area, {key.first, key.second, entry.pixelsAcross}});
    }
    std::ranges::stable_sort(shown, std::greater(), [](const auto& sprite) { return sprite.first; });
    std::vector<ShownSprite> sprites;
    sprites.reserve(shown.size());
    for (auto& [area, sprite] : shown) sprites.push_back(std::move(sprite));
    return sprites;
}

Textures::Decoded Textures::Decode(const Key& key, const Decoder& decode, MemoryLimit* inFlight) {
    const auto& [address, isGray] = key;
    Decoded decoded;
    try {
        static_cast<Picture&>(decoded) = decode([&](size_t most) {
            if (inFlight) decoded.room = inFlight->Take(most);
        });
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", address, error.what());
        return {};
    }
    // What the decoding needed beside its pixels is free again.
    decoded.room.ShrinkTo(decoded.pixels.data.size() * sizeof(Pixels::Rgba));
    if (isGray) decoded.pixels.MakeGray();
    decoded.isOpaque = decoded.hasNoAlpha || decoded.pixels.IsOpaque();
    decoded.opaqueMiddle = decoded.isOpaque ? Painter::WHOLE : decoded.pixels.OpaqueMiddle();
    // Graying leaves the alpha, and a bled pixel's colour is its neighbour's, so the two may come in either order.
    if (!decoded.isOpaque && !decoded.isBled) decoded.pixels.BleedEdges();
    return decoded;
}

std::future<Textures::Decoded> Textures::StartLoad(Workers& workers, const Key& key, float pixelsAcross, int maxLevel,
                                                   MemoryLimit* inFlight, bool isUrgent) {
    const Content& content = Content::Instance();
    // A copy that the baker reduced to the level wanted is read in place of the picture: the same pixels, for a
    // fraction of the inflating and of the memory. Without one, or if it cannot be read, the picture is reduced here.
    const PictureLevels levels = content.LevelsOf(key.first);
    const int level = std::min(LevelFor(levels.fullSize.x, pixelsAcross), maxLevel);
    auto readLevel = level > 0 ? content.LevelReaderOf(key.first, level) : nullptr;
    return workers.Run(
        [read = content.ReaderOf(key.first), readLevel = std::move(readLevel), fullSize = levels.fullSize, level, key,
         pixelsAcross, maxLevel, inFlight] {
            if (const auto copy = readLevel ? readLevel() : std::nullopt) {
                Decoded decoded = Decode(
                    key,
                    [&](const auto& beforeHolding) {
                        return Picture::DecodeLevel(*copy, fullSize, level, beforeHolding);
                    },
                    inFlight);
                if (!decoded.pixels.data.empty()) return decoded;
            }
            const auto bytes = read();
            if (!bytes) return Decoded();
            return Decode(
                key,
                [&](const auto& beforeHolding) {
                    return Picture::Decode(
                        *bytes,
                        [&](int fullWidth, int) { return std::min(LevelFor(fullWidth, pixelsAcross), maxLevel); },
                        beforeHolding);
                },
                inFlight);
        },
        isUrgent);
}

std::future<Textures::Decoded> Textures::StartFirstLoad(Workers& workers, const Key& key, float pixelsAcross) {
    // Not within the limit: the first frame would otherwise wait for most of them.
    return StartLoad(workers, key, pixelsAcross, MAX_FIRST_LEVEL, nullptr, false);
}

void Textures::Load(const Key& key, Entry& entry, float pixelsAcross, int maxLevel) {
    // A sprite with nothing to show is awaited, unless the frame that wants it hides it; a finer or coarser one is not.
    const bool isHidden = entry.lastWanted == frame && entry.lastShown != frame;
    entry.loading = StartLoad(workers, key, pixelsAcross, maxLevel, &inFlight, !entry.texture && !isHidden);
}

void Textures::MarkShown(const DrawList& list, bool isTakenForOpaque) {
    // Only a large cover is looked for, as the renderer cuts only those out of what lies beneath.
    const float least = LEAST_COVER * list.canvas.size.x * list.canvas.size.y;
    std::vector<Rect> covers;
    for (auto batch = list.batches.rbegin(); batch != list.batches.rend(); ++batch) {
        const DrawList::Material& material = batch->material;
        if (material.sprite) {
            const bool isHidden =
                HasOwnTexture(*material.sprite) &&
                std::ranges::any_of(covers, [&](const Rect& cover) { return Contains(cover, batch->bounds); });
            if (!isHidden) entries.at(KeyOf(material)).lastShown = frame;
        }
        if (batch->solid.size.x * batch->solid.size.y < least || material.isAdditive || material.isGlyphs) continue;
        if (material.sprite) {
            const Entry& entry = entries.at(KeyOf(material));
            const bool isOpaque =
                entry.texture ? Contains(entry.opaqueMiddle, batch->solidUv) : isTakenForOpaque && !entry.hasFailed;
            if (!isOpaque) continue;
        }
        covers.push_back(batch->solid);
    }
}

void Textures::Upload(Entry& entry, Decoded decoded) {
    const Pixels& pixels = decoded.pixels;
    if (!pixels.data.empty() && !decoded.isOpaque && PlaceOnLarge(entry, decoded)) return;
    Free(entry);
    entry.uv = Painter::WHOLE;
    if (pixels.data.empty() || decoded.isOpaque || !PlaceOnPage(entry, pixels)) {
        entry.own = pixels.data.empty() ? nullptr : CreateTexture(renderer, pixels.width, pixels.height);
        if (entry.own) UpdateTexture(entry.own.get(), nullptr, pixels.data.data(), pixels.width * 4);
        entry.texture = entry.own.get();
    }
    Show(entry, decoded);
}

void Textures::Show(Entry& entry, const Decoded& decoded) {
    entry.hasFailed = !entry.texture;
    entry.isOpaque = decoded.isOpaque;
    entry.opaqueMiddle = decoded.opaqueMiddle;
    entry.level = decoded.level;
    entry.fullWidth = decoded.fullWidth;
    entry.bytes = decoded.pixels.data.size() * sizeof(Pixels::Rgba);
    entry.tooFineSince.reset();
}

bool Textures::PlaceOnPage(Entry& entry, const Pixels& pixels) {
    if (pixels.width > MAX_PAGED_SIZE || pixels.height > MAX_PAGED_SIZE) return false;
    const Vec2i bordered{pixels.width + 2 * PAGE_BORDER, pixels.height + 2 * PAGE_BORDER};
    Place place{.size = {(bordered.x + CELL_SIZE - 1) / CELL_SIZE, (bordered.y + CELL_SIZE - 1) / CELL_SIZE}};
    std::optional<Vec2i> at;
    for (place.page = 0; place.page < MAX_PAGES && !at; ++place.page) {
        if (place.page == Count(pages)) pages.push_back({nullptr, PageSpace(PAGE_SIZE / CELL_SIZE)});
        at = pages[place.page].space.Take(place.size);
    }
    if (!at) return false;
    Page& page = pages[--place.page];
    place.at = *at;
    if (!GrowPage(place.page, (place.at.y + place.size.y) * CELL_SIZE)) {
        page.space.Give(place.at, place.size);
        return false;
    }

    // Each row with its end pixels repeated into the border, and the first and last rows repeated above and below:
    // straight into what the page holds, while it holds it, and else into a sprite's own space.
    const SDL_Rect area{place.at.x * CELL_SIZE, place.at.y * CELL_SIZE, bordered.x, bordered.y};
    int pitch = PAGE_SIZE;
    Pixels::Rgba* topLeft = page.held.get() + static_cast<ptrdiff_t>(area.y) * PAGE_SIZE + area.x;
    if (!page.held) {
        pitch = bordered.x;
        borderedSprite.resize(static_cast<size_t>(bordered.x) * bordered.y);
        topLeft = borderedSprite.data();
    }
    for (int y = 0; y < bordered.y; ++y) {
        const auto from = pixels.data.begin() +
                          static_cast<ptrdiff_t>(std::clamp(y - PAGE_BORDER, 0, pixels.height - 1)) * pixels.width;
        Pixels::Rgba* to = topLeft + static_cast<ptrdiff_t>(y) * pitch;
        std::fill_n(to, PAGE_BORDER, *from);
        std::copy_n(from, pixels.width, to + PAGE_BORDER);
        std::fill_n(to + PAGE_BORDER + pixels.width, PAGE_BORDER, from[pixels.width - 1]);
    }
    UpdateTexture(page.texture.get(), &area, topLeft, pitch * 4);
    constexpr float ACROSS = PAGE_SIZE;
    const auto down = static_cast<float>(page.rows);
    entry.place = place;
    entry.texture = page.texture.get();
    entry.uv = {{static_cast<float>(area.x + PAGE_BORDER) / ACROSS, static_cast<float>(area.y + PAGE_BORDER) / down},
                {static_cast<float>(pixels.width) / ACROSS, static_cast<float>(pixels.height) / down}};
    return true;
}

bool Textures::GrowPage(int index, int rows) {
    Page& page = pages[index];
    if (page.texture && page.rows >= rows) return true;
    // The page's height halved as often as it holds those rows: a sprite's place in the texture then scales by a power
    // of two, which is exact, so that it filters to the bit as on the whole page. The first page is made whole, since
    // the first frame fills most of it.
    int made = PAGE_SIZE;
    if (index > 0) {
        while (made % 2 == 0 && made / 2 >= rows) made /= 2;
    }
    if (made < PAGE_SIZE && !page.held) {
        // Calloc's large blocks are fresh from the system: only the rows written are ever touched.
        page.held.reset(static_cast<Pixels::Rgba*>(
            std::calloc(static_cast<size_t>(PAGE_SIZE) * (PAGE_SIZE / 2), sizeof(Pixels::Rgba))));
        if (!page.held) made = PAGE_SIZE;
    }
    TexturePtr texture = CreateTexture(renderer, PAGE_SIZE, made);
    if (!texture) return false;
    if (page.texture) {
        const SDL_Rect held{0, 0, PAGE_SIZE, page.rows};
        UpdateTexture(texture.get(), &held, page.held.get(), PAGE_SIZE * 4);
        const float scale = static_cast<float>(page.rows) / static_cast<float>(made);
        for (auto& [key, entry] : entries) {
            if (entry.place.page != index) continue;
            entry.texture = texture.get();
            entry.uv.min.y *= scale;
            entry.uv.size.y *= scale;
        }
    }
    page.texture = std::move(texture);
    page.rows = made;
    if (made == PAGE_SIZE) page.held = nullptr;
    return true;
}

bool Textures::PlaceOnLarge(Entry& entry, Decoded& decoded) {
    const Pixels& pixels = decoded.pixels;
    if (pixels.data.size() * sizeof(Pixels::Rgba) <= screenful) return false;
    // What it shows meanwhile must not be the texture that it is to be filled into.
    if (IsOnLarge(entry)) Free(entry);
    const Vec2i bordered{pixels.width + PAGE_BORDER, pixels.height + PAGE_BORDER};
    const auto fits = [&](const Large& large) { return bordered.x <= large.size.x && bordered.y <= large.size.y; };
    // A free one that it fits, or else the largest, made larger.
    const auto rank = [&](const Large& large) { return std::pair(fits(large), large.size.x * large.size.y); };
    Large* chosen = nullptr;
    for (Large& large : larges) {
        if (!large.holder && (!chosen || rank(large) > rank(*chosen))) chosen = &large;
    }
    if (!chosen) return false;
    Large& large = *chosen;
    if (!fits(large)) {
        const auto slack = [](int size) { return size + CeilToInt(static_cast<float>(size) * LARGE_SLACK); };
        const Vec2i size{std::max(large.size.x, slack(bordered.x)), std::max(large.size.y, slack(bordered.y))};
        if (4 * static_cast<size_t>(size.x) * static_cast<size_t>(size.y) > MAX_LARGE_SCREENS * screenful) return false;
        // The old one goes first, so that the two are never held at once.
        large.texture = nullptr;
        large.size = size;
        large.texture = CreateTexture(renderer, large.size.x, large.size.y);
        if (!large.texture) {
            large.size = {};
            return false;
        }
    }
    large.holder = &entry;
    entry.filling = std::move(decoded);
    entry.filledRows = 0;
    if (!entry.texture) Fill(entry, pixels.height);
    return true;
}

void Textures::Fill(Entry& entry, int maxRows) {
    Large& large = *LargeOf(entry);
    const Pixels& pixels = entry.filling->pixels;
    const int rows = std::min(maxRows, pixels.height - entry.filledRows);
    const SDL_Rect band{0, entry.filledRows, pixels.width, rows};
    UpdateTexture(large.texture.get(), &band, &pixels.data[static_cast<size_t>(band.y) * pixels.width],
                  pixels.width * 4);
    entry.filledRows += rows;
    if (entry.filledRows < pixels.height) return;

    // What lies beyond the sprite's last column and row is whatever the sprite before left there.
    const Vec2i bordered{pixels.width + PAGE_BORDER, pixels.height + PAGE_BORDER};
    std::vector<Pixels::Rgba> edge;
    edge.reserve(static_cast<size_t>(std::max(bordered.x, pixels.height)) * PAGE_BORDER);
    for (int y = 0; y < pixels.height; ++y)
        edge.insert(edge.end(), PAGE_BORDER, pixels.data[static_cast<size_t>(y + 1) * pixels.width - 1]);
    const SDL_Rect right{pixels.width, 0, PAGE_BORDER, pixels.height};
    UpdateTexture(large.texture.get(), &right, edge.data(), PAGE_BORDER * 4);
    edge.clear();
    const auto last = pixels.data.end() - pixels.width;
    for (int row = 0; row < PAGE_BORDER; ++row) {
        edge.insert(edge.end(), last, pixels.data.end());
        edge.insert(edge.end(), PAGE_BORDER, pixels.data.back());
    }
    const SDL_Rect below{0, pixels.height, bordered.x, PAGE_BORDER};
    UpdateTexture(large.texture.get(), &below, edge.data(), bordered.x * 4);

    // Only a texture of its own is worth keeping: one on a page costs little to make again.
    const Decoded decoded = *std::exchange(entry.filling, std::nullopt);
    entry.coarser = {std::move(entry.own), entry.level, entry.bytes, entry.opaqueMiddle};
    const Place place = std::exchange(entry.place, {});
    if (place.page >= 0) GiveBack(place);
    entry.texture = large.texture.get();
    entry.uv = {{0, 0},
                {static_cast<float>(pixels.width) / static_cast<float>(large.size.x),
                 static_cast<float>(pixels.height) / static_cast<float>(large.size.y)}};
    Show(entry, decoded);
}

bool Textures::ReturnToCoarser(Entry& entry, int level) {
    if (!entry.coarser.texture || entry.filling || entry.coarser.level <= entry.level || entry.coarser.level > level)
        return false;
    LargeOf(entry)->holder = nullptr;
    entry.own = std::move(entry.coarser.texture);
    entry.texture = entry.own.get();
    entry.uv = Painter::WHOLE;
    entry.level = entry.coarser.level;
    entry.bytes = entry.coarser.bytes;
    entry.opaqueMiddle = entry.coarser.opaqueMiddle;
    entry.coarser = {};
    entry.tooFineSince.reset();
    return true;
}

Textures::Large* Textures::LargeOf(const Entry& entry) {
    const auto found = std::ranges::find(larges, &entry, &Large::holder);
    return found == larges.end() ? nullptr : &*found;
}

void Textures::Free(Entry& entry) {
    if (Large* large = LargeOf(entry)) large->holder = nullptr;
    entry.own = nullptr;
    entry.coarser = {};
    entry.filling.reset();
    entry.texture = nullptr;
    const Place place = std::exchange(entry.place, {});
    if (place.page >= 0) GiveBack(place);
}

void Textures::GiveBack(const Place& place) {
    Page& page = pages[place.page];
    page.space.Give(place.at, place.size);
    if (!page.space.IsEmpty()) return;
    page.texture = nullptr;
    page.held = nullptr;
    page.rows = 0;
}

bool Textures::IsOnLarge(const Entry& entry) const {
    return std::ranges::find(larges, &entry, &Large::holder) != larges.end();
}

size_t Textures::BudgetedBytes(const Entry& entry) const {
    if (!IsOnLarge(entry) || entry.filling) return entry.bytes;
    return entry.coarser.texture ? entry.coarser.bytes : 0;
}

bool Textures::Evict(size_t budget, const Entry* arriving, size_t arrivingBytes) {
    size_t total = arrivingBytes;
    for (const auto& [key, entry] : entries) total += &entry == arriving ? 0 : BudgetedBytes(entry);
    while (total > budget) {
        // What this frame shows stays, and so does a sprite on its way, which would only be decoded again.
        const auto lastNeeded = [&](const Entry& entry) {
            return &entry == arriving || !entry.texture ? frame : entry.lastWanted;
        };
        const auto oldest =
            std::ranges::min_element(entries, {}, [&](const auto& entry) { return lastNeeded(entry.second); });
        if (lastNeeded(oldest->second) == frame) break;
        total -= BudgetedBytes(oldest->second);
        bytesDropped += BudgetedBytes(oldest->second);
        Free(oldest->second);
        entries.erase(oldest);
    }
    if (bytesDropped >= budget / TRIM_SHARE) {
        // Off the main thread, because it takes milliseconds.
        bytesDropped = 0;
        workers.Run([] { malloc_trim(0); });
    }
    return total <= budget;
}
