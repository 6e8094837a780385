#include "engine/host/Renderer.h"

#include <SDL_image.h>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/host/Fonts.h"
#include "engine/host/Pixels.h"
#include "engine/host/Sdl.h"

namespace {

constexpr SDL_Color CLEAR_COLOR{0x05, 0x02, 0x0f, 0xff};
constexpr size_t TEXTURE_BUDGET = 32 << 20;
/// A texture may be magnified this much before a finer one is made.
constexpr float MAX_MAGNIFICATION = 1.15f;
/// Things pop in from nothing; a sprite is not reduced for a size that it only passes through.
constexpr int MAX_FIRST_LEVEL = 1;
constexpr int SETTLE_FRAMES = 20;
constexpr int MAX_LEVEL = 3;

using TexturePtr = SdlPtr<SDL_Texture, SDL_DestroyTexture>;

/// A sprite at one level of detail: each level halves it.
struct Texture {
    TexturePtr texture;
    int level = 0;
    int fullWidth = 0;
    size_t bytes = 0;
    bool isOpaque = false;
    std::int64_t lastDrawn = 0;
    /// When it was last shown too large for the next coarser level.
    std::int64_t lastNeeded = 0;
};

int LevelFor(int fullWidth, float pixelsAcross) {
    const float excess = static_cast<float>(fullWidth) * MAX_MAGNIFICATION / std::max(pixelsAcross, 1.0f);
    return std::clamp(FloorToInt(std::log2(std::max(excess, 1.0f))), 0, MAX_LEVEL);
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

struct Renderer::State {
    using Key = std::pair<std::string, bool>;

    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<Key, Texture> textures;
    TexturePtr glyphs;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::int64_t frame = 0;

    TexturePtr CreateTexture(int width, int height) const {
        return TexturePtr(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    }

    Texture Load(const Key& key, float pixelsAcross, int maxLevel) const {
        const auto& [address, isGray] = key;
        const auto bytes = Content::Instance().ReadBytes(address);
        auto pixels = bytes ? Pixels::Decode(*bytes) : std::nullopt;
        if (bytes && !pixels) Log::Error("{}: {}", address, IMG_GetError());
        if (!pixels) return {};

        Texture loaded{.level = std::min(LevelFor(pixels->width, pixelsAcross), maxLevel), .fullWidth = pixels->width};
        for (int i = 0; i < loaded.level; ++i) pixels = pixels->Halved();
        if (isGray) pixels->MakeGray();
        loaded.isOpaque = pixels->IsOpaque();
        if (!loaded.isOpaque) pixels->BleedEdges();
        loaded.texture = CreateTexture(pixels->width, pixels->height);
        SDL_UpdateTexture(loaded.texture.get(), nullptr, pixels->data.data(), pixels->width * 4);
        loaded.bytes = pixels->data.size() * 4;
        loaded.lastNeeded = frame;
        return loaded;
    }

    const Texture& TextureOf(const DrawList::Batch& batch) {
        const auto [entry, isNew] = textures.try_emplace({batch.material.sprite->address, batch.material.isGray});
        Texture& texture = entry->second;
        const int wanted = LevelFor(texture.fullWidth, batch.pixelsAcross);
        if (wanted <= texture.level) texture.lastNeeded = frame;
        const bool wasJustDrawn = texture.lastDrawn + 1 >= frame;
        if (isNew) {
            texture = Load(entry->first, batch.pixelsAcross, MAX_FIRST_LEVEL);
        } else if (wanted < texture.level ||
                   (wasJustDrawn && frame - texture.lastNeeded > SETTLE_FRAMES && texture.texture)) {
            texture = Load(entry->first, batch.pixelsAcross, MAX_LEVEL);
        } else if (!wasJustDrawn) {
            texture.lastNeeded = frame;
        }
        texture.lastDrawn = frame;
        return texture;
    }

    void UploadGlyphs() {
        constexpr int SIZE = Fonts::ATLAS_SIZE;
        const auto [first, end] = Fonts::Instance().TakeChangedRows();
        if (first >= end) return;
        if (!glyphs) glyphs = CreateTexture(SIZE, SIZE);
        const auto& atlas = Fonts::Instance().Atlas();
        std::vector<Pixels::Rgba> rows(static_cast<size_t>(end - first) * SIZE);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = {255, 255, 255, atlas[static_cast<size_t>(first) * SIZE + i]};
        const SDL_Rect area{0, first, SIZE, end - first};
        SDL_UpdateTexture(glyphs.get(), &area, rows.data(), SIZE * 4);
    }

    /// Hands over only the batch's own vertices, because SDL checks all that it is given.
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const int> batchIndices) {
        const int firstVertex = batchIndices.front();
        indices.clear();
        for (const int index : batchIndices) indices.push_back(index - firstVertex);
        vertices.clear();
        bool isOpaque = true;
        for (int i = firstVertex; i <= batchIndices.back(); ++i) {
            const auto& [position, color, uv] = list.vertices[i];
            vertices.push_back({{position.x, position.y},
                                {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                                {Clamp01(uv.x), Clamp01(uv.y)}});
            isOpaque = isOpaque && color.a >= 1;
        }

        SDL_Texture* texture = batch.material.isGlyphs ? glyphs.get() : nullptr;
        isOpaque = isOpaque && !batch.material.isGlyphs;
        if (batch.material.sprite) {
            const Texture& loaded = TextureOf(batch);
            if (!loaded.texture) return;
            texture = loaded.texture.get();
            isOpaque = isOpaque && loaded.isOpaque;
        }
        const SDL_BlendMode plain = isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const SDL_BlendMode mode = batch.material.isAdditive ? SDL_BLENDMODE_ADD : plain;
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer.get(), mode);
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), Count(vertices), indices.data(), Count(indices));
    }

    void Evict() {
        size_t total = 0;
        for (const auto& [key, texture] : textures) total += texture.bytes;
        while (total > TEXTURE_BUDGET) {
            const auto oldest =
                std::ranges::min_element(textures, {}, [](const auto& entry) { return entry.second.lastDrawn; });
            if (oldest->second.lastDrawn == frame) return;
            total -= oldest->second.bytes;
            textures.erase(oldest);
        }
    }
};

Renderer::Renderer(SDL_Window& window) : state(std::make_unique<State>()) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    state->renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!state->renderer) throw std::runtime_error(Format("cannot draw: {}", SDL_GetError()));
}

Renderer::~Renderer() = default;

Vec2 Renderer::OutputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(state->renderer.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Renderer::Draw(const DrawList& list) {
    ++state->frame;
    state->UploadGlyphs();
    SDL_SetRenderDrawColor(state->renderer.get(), CLEAR_COLOR.r, CLEAR_COLOR.g, CLEAR_COLOR.b, CLEAR_COLOR.a);
    SDL_RenderClear(state->renderer.get());
    std::span remaining(list.indices);
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.indexCount > 0) state->DrawBatch(list, batch, remaining.first(batch.indexCount));
        remaining = remaining.subspan(batch.indexCount);
    }
    state->Evict();
}

void Renderer::Present() {
    SDL_RenderPresent(state->renderer.get());
}

void Renderer::Finish() const {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(state->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

bool Renderer::SavePng(const std::filesystem::path& file) const {
    const Vec2 size = OutputSize();
    constexpr Uint32 FORMAT = SDL_PIXELFORMAT_RGB24;
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, RoundToInt(size.x), RoundToInt(size.y), 24, FORMAT));
    return surface &&
           SDL_RenderReadPixels(state->renderer.get(), nullptr, FORMAT, surface->pixels, surface->pitch) == 0 &&
           IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
