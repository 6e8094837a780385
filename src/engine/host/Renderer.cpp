#include "engine/host/Renderer.h"

#include <array>
#include <span>
#include <utility>

#include <malloc.h>
#include <png.h>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/host/Fonts.h"
#include "engine/host/Textures.h"

namespace {

constexpr SDL_Color CLEAR_COLOR{0x05, 0x02, 0x0f, 0xff};
/// How far into a frame it may wait for sprites that it shows for the first time. A screen's first frame often takes
/// that long to update and list, and then draws without them at once, leaving the rest of the frame to drawing.
constexpr std::chrono::milliseconds ART_BUDGET{8};
/// Textures and other buffers of this size or more are given back to the system as soon as they are freed, as pictures
/// are (`SystemAllocator`). At half of it, drawing slows down.
constexpr int LARGE_BUFFER_BYTES = 128 * 1024;
/// The glyph atlas's texture holds only its top rows, made at the first upload. It is made as many as this share of the
/// window's height at most, and a step taller whenever the glyphs fill it: at 540 x 960 the gallery's screens take
/// more than 512 rows and fewer than 768, but the atlas keeps the glyphs of all screens shown until it is full, so a
/// long play takes more. Fewer glyphs make it that height halved as often as they fit, since the software renderer
/// writes a texture's whole storage when it is made: the main menu's first frame takes 141 rows at 540 x 960, and 768
/// rows cost its start 1,150 page faults, 192 rows 290. Halving scales a glyph's place in the texture by a power of
/// two, which is exact, so that text is drawn to the bit as at the whole height.
constexpr float GLYPH_ROWS_PER_PIXEL = 0.8f;
constexpr int GLYPH_ROWS_STEP = 256;
/// The software renderer shades in tiles of 64 pixels a side, with a program for whole tiles and one for the edges of
/// triangles, and a square this large draws with both, as the whole window would. Shaded over the whole window six
/// times, the warm-up cost a start some 30 ms of processor on the renderer's threads; after this square, the first
/// window-wide draw in each way took under 1 ms more than the next.
constexpr int WARM_UP_SIDE = 96;
/// The ways that the main menu's first frame draws in, warmed up as the window is made; the others one in each of the
/// frames that follow, since a start waits for the first, and all at once made the second frame of a screen opened at
/// the start take over 33 ms. The first frame draws plain colour as a white pixel tinted, in the textured ways, which
/// gives the same pixels: the program for blended plain colour, about 5 ms of a start's processor, is compiled after
/// it, and shades those pixels more cheaply from the second frame on.
struct Way {
    bool isTextured = false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
};
constexpr std::array<Way, 2> FIRST_WAYS{{{true, SDL_BLENDMODE_NONE}, {true, SDL_BLENDMODE_BLEND}}};
constexpr std::array<Way, 4> LATER_WAYS{
    {{false, SDL_BLENDMODE_BLEND}, {false, SDL_BLENDMODE_NONE}, {true, SDL_BLENDMODE_ADD}, {false, SDL_BLENDMODE_ADD}}};
/// The atlas's rows are uploaded this many at a time, so that growing the texture needs no copy of the whole.
constexpr int GLYPH_UPLOAD_ROWS = 64;
/// What an opaque rectangle drawn over others hides of them is cut out of them, if it covers at least this share of
/// the canvas: a smaller one would cost more in vertices than it spares in pixels.
constexpr float LEAST_COVER = 1.0f / 16;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lrint(Clamp01(channel) * 255));
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

/// Adds to `pieces` what of `rect` lies outside `hole`: at most four rectangles.
void AddOutside(const Rect& rect, const Rect& hole, std::vector<Rect>& pieces) {
    const Rect inside = rect.Intersect(hole);
    if (inside.IsEmpty()) {
        pieces.push_back(rect);
        return;
    }
    const Vec2 low = rect.min;
    const Vec2 high = rect.Max();
    for (const Rect piece : {Rect::Between(low, {high.x, inside.min.y}), Rect::Between({low.x, inside.Max().y}, high),
                             Rect::Between({low.x, inside.min.y}, {inside.min.x, inside.Max().y}),
                             Rect::Between({inside.Max().x, inside.min.y}, {high.x, inside.Max().y})}) {
        if (!piece.IsEmpty()) pieces.push_back(piece);
    }
}

SDL_Renderer* CreateRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw std::runtime_error(Format("cannot draw: {}", SDL_GetError()));
    // Left to itself, malloc soon serves such buffers from its heap, where the space that textures coming and going
    // leave behind stays with the process: tens of megabytes after a few screens. Set once the renderer is made, before
    // its first texture: set before, while a start's login runs beside it, it took that start 1,500 page faults and
    // some 30 ms of processor more, and a hundred matches' peak memory no less, within their runs' spread.
    mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER_BYTES);
    return renderer;
}

}  // namespace

/// What a batch is filled with, as the textures show it now: a sprite going back to a coarser texture of its own
/// changes it without an upload.
struct Fill {
    SDL_Texture* texture = nullptr;
    Rect uv;
    bool isOpaque = false;
    Rect opaqueMiddle;

    bool operator==(const Fill&) const = default;
};

struct Renderer::State {
    explicit State(SDL_Window& window)
        : renderer(CreateRenderer(window)), textures(*renderer), white(CreateTexture(*renderer, 1, 1)) {
        constexpr Pixels::Rgba WHITE{255, 255, 255, 255};
        if (white) SDL_UpdateTexture(white.get(), nullptr, &WHITE, sizeof WHITE);
        WarmUp(FIRST_WAYS);
        Finish();
    }

    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Textures textures;
    /// One white pixel: what the first frame draws plain colour with, and the warm-up draws in.
    TexturePtr white;
    TexturePtr glyphs;
    /// How many of the atlas's rows the texture has.
    int glyphRows = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    /// Where each batch's indices begin.
    std::vector<int> starts;
    /// For each batch, which way it is drawn: those with the same texture and blending are alike.
    std::vector<int> ways;
    /// A rectangle of the window that a batch fills with opaque pixels, and that batch's place in the draw order.
    struct Cover {
        Rect rect;
        int position = 0;
    };
    std::vector<Cover> covers;

    /// What the window shows was drawn from: the draw list, what each of its batches was filled with, the art's
    /// uploads and the window's size. A frame drawn from the same would show the same, and is neither drawn nor
    /// presented.
    DrawList shownList;
    std::vector<Fill> shownFills;
    std::uint64_t shownArt = 0;
    Vec2 shownSize;
    /// Whether the window shows what those tell; and whether the last `Draw` drew, so that `Present` has something
    /// new to show.
    bool isShown = false;
    bool isDrawn = false;
    /// Presents the back buffer, where it is not SDL's own.
    Swap swap;
    /// The glyph atlas's uploads, which change the art as the sprites' do.
    std::uint64_t glyphUploads = 0;

    /// How many frames were drawn: the first draws plain colour on `white`, and those after it warm up `LATER_WAYS`.
    int drawnFrames = 0;

    /// A software renderer compiles a program the first time that it draws in each way, which cost the first screens
    /// up to 12 ms: that is done ahead, in each way that a frame draws, over a square of `WARM_UP_SIDE` in the back
    /// buffer, which the frame drawn next clears.
    void WarmUp(std::span<const Way> wayList) {
        constexpr float SIDE = WARM_UP_SIDE;
        const std::array<SDL_Vertex, 4> corners{{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                                 {{SIDE, 0}, {255, 255, 255, 255}, {1, 0}},
                                                 {{0, SIDE}, {255, 255, 255, 255}, {0, 1}},
                                                 {{SIDE, SIDE}, {255, 255, 255, 255}, {1, 1}}}};
        const std::array<int, 6> quad{0, 1, 2, 1, 3, 2};
        for (const Way& way : wayList) {
            SDL_Texture* texture = way.isTextured ? white.get() : nullptr;
            texture ? SDL_SetTextureBlendMode(texture, way.mode) : SDL_SetRenderDrawBlendMode(renderer.get(), way.mode);
            SDL_RenderGeometry(renderer.get(), texture, corners.data(), Count(corners), quad.data(), Count(quad));
        }
        SDL_RenderFlush(renderer.get());
    }

    Vec2 Size() const {
        Vec2i size;
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return {static_cast<float>(size.x), static_cast<float>(size.y)};
    }

    void Finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    /// How many rows the glyph texture is made with to hold `rows` of the atlas.
    int GlyphRowsFor(int rows) const {
        const int most = std::min(RoundToInt(Size().y * GLYPH_ROWS_PER_PIXEL), Fonts::ATLAS_SIZE);
        if (rows > most)
            return std::min(std::max(std::max(glyphRows, most) + GLYPH_ROWS_STEP, rows), Fonts::ATLAS_SIZE);
        int fewest = most;
        while (fewest % 2 == 0 && fewest / 2 >= rows) fewest /= 2;
        return fewest;
    }

    /// Empty: its glyphs are to be uploaded again.
    void MakeGlyphs(int rows) {
        // The old texture goes first, so that the two are never held at once.
        glyphs = nullptr;
        glyphRows = rows;
        glyphs = CreateTexture(*renderer, Fonts::ATLAS_SIZE, glyphRows);
        if (!glyphs) glyphRows = 0;
    }

    void UploadGlyphs() {
        constexpr int SIZE = Fonts::ATLAS_SIZE;
        auto [first, end] = Fonts::Instance().TakeChangedRows();
        if (end > glyphRows) {
            MakeGlyphs(GlyphRowsFor(end));
            // Glyphs are packed from the top down, so all of them lie above the last row changed.
            first = 0;
            end = std::min(end, glyphRows);
        }
        if (!glyphs) return;
        const auto& atlas = Fonts::Instance().Atlas();
        std::vector<Pixels::Rgba> rows;
        for (int from = first; from < end; from += GLYPH_UPLOAD_ROWS) {
            const int count = std::min(GLYPH_UPLOAD_ROWS, end - from);
            rows.resize(static_cast<size_t>(count) * SIZE);
            for (size_t i = 0; i < rows.size(); ++i)
                rows[i] = {255, 255, 255, atlas[static_cast<size_t>(from) * SIZE + i]};
            const SDL_Rect area{0, from, SIZE, count};
            SDL_UpdateTexture(glyphs.get(), &area, rows.data(), SIZE * 4);
            ++glyphUploads;
        }
    }

    bool IsOpaque(const DrawList::Material& material) const {
        return material.sprite ? textures.Of(material).isOpaque : !material.isGlyphs;
    }

    /// The first batch on the canvas that no later one hides: a full screen spares drawing those beneath it.
    int FirstVisible(const DrawList& list) const {
        int first = Count(list.batches) - 1;
        while (first > 0 && !(list.batches[first].coversCanvas && IsOpaque(list.batches[first].material))) --first;
        return first;
    }

    /// A glyph's place is given in the whole atlas, of which the texture may hold only the top.
    Rect GlyphsPlace() const {
        return {{0, 0}, {1, static_cast<float>(Fonts::ATLAS_SIZE) / static_cast<float>(std::max(glyphRows, 1))}};
    }

    /// Null for plain colour after the first frame.
    SDL_Texture* TextureOf(const DrawList::Material& material) const {
        if (material.isGlyphs) return glyphs.get();
        if (!material.sprite) return drawnFrames == 0 ? white.get() : nullptr;
        return textures.Of(material).texture;
    }

    void ComputeStartsAndWays(const DrawList& list) {
        starts.clear();
        ways.clear();
        std::vector<std::pair<SDL_Texture*, bool>> seen;
        int start = 0;
        for (const DrawList::Batch& batch : list.batches) {
            starts.push_back(std::exchange(start, start + batch.indexCount));
            SDL_Texture* texture = TextureOf(batch.material);
            // A sprite on its way is not drawn, and so is like nothing else.
            if (batch.material.sprite && !texture) {
                ways.push_back(-Count(ways) - 1);
                continue;
            }
            const std::pair way{texture, batch.material.isAdditive};
            const auto found = std::ranges::find(seen, way);
            ways.push_back(static_cast<int>(found - seen.begin()));
            if (found == seen.end()) seen.push_back(way);
        }
    }

    /// Those large enough to be cut out of what is drawn beneath them.
    void FindCovers(const DrawList& list, std::span<const std::pair<int, int>> order) {
        covers.clear();
        const float least = LEAST_COVER * list.canvas.size.x * list.canvas.size.y;
        for (int position = 0; position < Count(order); ++position) {
            const DrawList::Batch& batch = list.batches[order[position].second];
            const DrawList::Material& material = batch.material;
            if (batch.solid.size.x * batch.solid.size.y < least || material.isAdditive || material.isGlyphs) continue;
            if (material.sprite) {
                const Textures::Texture& texture = textures.Of(material);
                if (!texture.texture || !Contains(texture.opaqueMiddle, batch.solidUv)) continue;
            }
            covers.push_back({batch.solid, position});
        }
    }

    void AddVertex(const DrawList::Vertex& vertex, const Rect& place) {
        const auto& [position, color, uv] = vertex;
        vertices.push_back({{position.x, position.y},
                            {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                            {place.min.x + Clamp01(uv.x) * place.size.x, place.min.y + Clamp01(uv.y) * place.size.y}});
    }

    /// Adds the triangles of a batch, but for where they lie under `holes`. Only what `Painter` makes of an upright
    /// rectangle is cut: two triangles around four corners, each side along an axis, the first side across or down
    /// (a picture turned a quarter, or a rig's quad, begins down).
    void AddCut(const DrawList& list, std::span<const int> batchIndices, const Rect& place,
                std::span<const Rect> holes) {
        std::vector<Rect> pieces;
        std::vector<Rect> next;
        for (size_t at = 0; at < batchIndices.size();) {
            const int first = batchIndices[at];
            const auto corner = [&](int i) { return list.vertices[first + i].position; };
            const bool isQuad =
                at + 6 <= batchIndices.size() &&
                std::ranges::equal(batchIndices.subspan(at, 6),
                                   std::array{first, first + 1, first + 2, first, first + 2, first + 3}) &&
                (at + 6 == batchIndices.size() || batchIndices[at + 6] != first);
            // Whether the first side runs along `x`, and the second along `y`, the other two facing them.
            const auto isFirstAlong = [&](float Vec2::*x, float Vec2::*y) {
                return corner(0).*y == corner(1).*y && corner(2).*y == corner(3).*y && corner(0).*x == corner(3).*x &&
                       corner(1).*x == corner(2).*x && corner(0).*x != corner(1).*x && corner(0).*y != corner(3).*y;
            };
            const bool isAcross = isQuad && isFirstAlong(&Vec2::x, &Vec2::y);
            const bool isDown = isQuad && !isAcross && isFirstAlong(&Vec2::y, &Vec2::x);
            if (!isAcross && !isDown) {
                for (size_t i = at; i < at + 3; ++i) {
                    indices.push_back(Count(vertices));
                    AddVertex(list.vertices[batchIndices[i]], place);
                }
                at += 3;
                continue;
            }
            pieces.assign(1, Rect{corner(0), {}}.Union({corner(2), {}}));
            for (const Rect& hole : holes) {
                next.clear();
                for (const Rect& piece : pieces) AddOutside(piece, hole, next);
                std::swap(pieces, next);
            }
            // Colour and texture coordinates are linear across such a rectangle: `s` along its first side, `t` along
            // its second.
            const auto vertex = [&](int i) -> const DrawList::Vertex& { return list.vertices[first + i]; };
            const Vec2 from = corner(0);
            const Vec2 along = corner(1) - from;
            const Vec2 then = corner(3) - from;
            const auto vertexAt = [&](Vec2 point) {
                const float s = isAcross ? (point.x - from.x) / along.x : (point.y - from.y) / along.y;
                const float t = isAcross ? (point.y - from.y) / then.y : (point.x - from.x) / then.x;
                return DrawList::Vertex{
                    point,
                    Lerp(Lerp(vertex(0).color, vertex(1).color, s), Lerp(vertex(3).color, vertex(2).color, s), t),
                    Lerp(Lerp(vertex(0).uv, vertex(1).uv, s), Lerp(vertex(3).uv, vertex(2).uv, s), t)};
            };
            for (const Rect& piece : pieces) {
                const int base = Count(vertices);
                for (const Vec2 point :
                     {piece.min, Vec2{piece.Max().x, piece.min.y}, piece.Max(), Vec2{piece.min.x, piece.Max().y}})
                    AddVertex(vertexAt(point), place);
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            at += 6;
        }
    }

    std::vector<Fill> FillsOf(const DrawList& list) const {
        std::vector<Fill> fills;
        fills.reserve(list.batches.size());
        for (const DrawList::Batch& batch : list.batches) {
            const DrawList::Material& material = batch.material;
            // Plain colour looks the same whichever way it is drawn.
            if (!material.sprite) {
                fills.push_back({material.isGlyphs ? glyphs.get() : nullptr, {}, IsOpaque(material), {}});
                continue;
            }
            const Textures::Texture& texture = textures.Of(material);
            fills.push_back({texture.texture, texture.uv, texture.isOpaque, texture.opaqueMiddle});
        }
        return fills;
    }

    /// Whether `list` would draw just what the window shows. If not, it is taken as what the window is to show.
    bool IsShown(const DrawList& list) {
        std::vector<Fill> fills = FillsOf(list);
        const std::uint64_t art = textures.Uploads() + glyphUploads;
        const Vec2 size = Size();
        if (isShown && art == shownArt && size == shownSize && fills == shownFills &&
            list.vertices == shownList.vertices && list.indices == shownList.indices &&
            list.batches == shownList.batches && list.canvas == shownList.canvas &&
            list.backdropBatches == shownList.backdropBatches)
            return true;
        shownList.vertices = list.vertices;
        shownList.indices = list.indices;
        shownList.batches = list.batches;
        shownList.canvas = list.canvas;
        shownList.backdropBatches = list.backdropBatches;
        shownFills = std::move(fills);
        shownArt = art;
        shownSize = size;
        isShown = false;
        return false;
    }

    /// Hands over only the batches' own vertices, because SDL checks all that it is given. `position` is the place
    /// of the first in the draw order.
    void DrawGroup(const DrawList& list, std::span<const std::pair<int, int>> batches, int position) {
        const DrawList::Material& material = list.batches[batches.front().second].material;
        SDL_Texture* texture = TextureOf(material);
        if (material.sprite && !texture) return;

        indices.clear();
        vertices.clear();
        bool isOpaque = IsOpaque(material);
        std::vector<Rect> holes;
        for (const auto& [group, batch] : batches) {
            const DrawList::Material& own = list.batches[batch].material;
            const Rect place = own.sprite ? textures.Of(own).uv : own.isGlyphs ? GlyphsPlace() : Painter::WHOLE;
            const std::span batchIndices(&list.indices[starts[batch]], list.batches[batch].indexCount);
            const int firstVertex = batchIndices.front();
            for (int i = firstVertex; i <= batchIndices.back(); ++i)
                isOpaque = isOpaque && list.vertices[i].color.a >= 1;
            holes.clear();
            for (const Cover& cover : covers) {
                const Rect& bounds = list.batches[batch].bounds;
                if (cover.position > position && !cover.rect.Intersect(bounds).IsEmpty()) holes.push_back(cover.rect);
            }
            ++position;
            if (!holes.empty()) {
                AddCut(list, batchIndices, place, holes);
                continue;
            }
            for (const int index : batchIndices) indices.push_back(index - firstVertex + Count(vertices));
            for (int i = firstVertex; i <= batchIndices.back(); ++i) AddVertex(list.vertices[i], place);
        }

        const SDL_BlendMode plain = isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const SDL_BlendMode mode = material.isAdditive ? SDL_BLENDMODE_ADD : plain;
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer.get(), mode);
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), Count(vertices), indices.data(), Count(indices));
    }
};

Renderer::Renderer(SDL_Window& window) : state(std::make_unique<State>(window)) {}

void Renderer::SetHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

Renderer::~Renderer() = default;

Vec2 Renderer::OutputSize() const {
    return state->Size();
}

Renderer::Moment Renderer::ArtDeadline(Moment frameStart) {
    return frameStart + ART_BUDGET;
}

void Renderer::DrawWithAllArt(const DrawList& list) {
    Draw(list, Textures::FOREVER, true);
}

void Renderer::Draw(const DrawList& list, Moment artDeadline) {
    Draw(list, artDeadline, false);
}

void Renderer::Draw(const DrawList& list, Moment artDeadline, bool isAlways) {
    State& s = *state;
    s.textures.Prepare(list, artDeadline);
    s.UploadGlyphs();
    s.isDrawn = !s.IsShown(list) || isAlways;
    unchangedFrames = s.isDrawn ? 0 : unchangedFrames + 1;
    if (!s.isDrawn) return;
    if (const int later = s.drawnFrames - 1; later >= 0 && later < Count(LATER_WAYS))
        s.WarmUp(std::span(LATER_WAYS).subspan(static_cast<size_t>(later), 1));
    SDL_Renderer* renderer = s.renderer.get();
    SDL_SetRenderDrawColor(renderer, CLEAR_COLOR.r, CLEAR_COLOR.g, CLEAR_COLOR.b, CLEAR_COLOR.a);
    SDL_RenderClear(renderer);
    s.ComputeStartsAndWays(list);
    const std::vector<std::pair<int, int>> order = list.DrawOrder(s.FirstVisible(list), s.ways);
    s.FindCovers(list, order);
    const Rect window{{0, 0}, s.Size()};
    for (auto first = order.begin(); first != order.end();) {
        const auto end =
            std::ranges::find_if(first, order.end(), [&](const auto& next) { return next.first != first->first; });
        const bool isInside = std::any_of(first, end, [&](const auto& batch) {
            return !list.batches[batch.second].bounds.Intersect(window).IsEmpty();
        });
        if (isInside) s.DrawGroup(list, {first, end}, static_cast<int>(first - order.begin()));
        first = end;
    }
    ++s.drawnFrames;
}

void Renderer::RedrawNext() {
    state->isShown = false;
}

std::vector<ShownSprite> Renderer::LastFrameSprites() const {
    return state->textures.LastFrameSprites();
}

bool Renderer::HasArt(const Sprite& sprite) const {
    return state->textures.IsHere({.sprite = &sprite});
}

void Renderer::Preload(SpritePreload preload) {
    state->textures.Preload(std::move(preload));
}

void Renderer::Present() {
    State& s = *state;
    if (!std::exchange(s.isDrawn, false)) return;
    s.swap ? s.swap(*s.renderer) : SDL_RenderPresent(s.renderer.get());
    s.isShown = true;
}

void Renderer::SetSwap(Swap swap) {
    state->swap = std::move(swap);
}

void Renderer::Finish() const {
    state->Finish();
}

bool Renderer::SavePng(const std::filesystem::path& file) const {
    const Vec2 size = OutputSize();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(RoundToInt(size.x));
    image.height = static_cast<png_uint_32>(RoundToInt(size.y));
    image.format = PNG_FORMAT_RGB;
    const int stride = static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (SDL_RenderReadPixels(state->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), stride) != 0)
        return false;
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), stride, nullptr) != 0;
}

std::string WriteShownSprites(const std::vector<ShownSprite>& sprites) {
    std::string text;
    for (const ShownSprite& sprite : sprites) {
        text += Format("{} {} {}\n", sprite.pixelsAcross, sprite.isGray ? 1 : 0, sprite.address);
    }
    return text;
}

std::vector<ShownSprite> ReadShownSprites(std::string_view text) {
    std::vector<ShownSprite> sprites;
    for (const std::string_view line : Split(text, "\n")) {
        const std::vector<std::string_view> words = Split(line);
        if (words.size() != 3 || (words[1] != "0" && words[1] != "1")) continue;
        const std::optional<float> pixelsAcross = ParseFloat(words[0]);
        if (!pixelsAcross || !(*pixelsAcross > 0)) continue;
        sprites.push_back({std::string(words[2]), words[1] == "1", *pixelsAcross});
    }
    return sprites;
}
