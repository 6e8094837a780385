/*
 * Bakes a rig and its skins into sprites and one JSON skeleton. The constructor takes bones and
 * animations from the base rig and notes which bones can be seen; AddSkin then stores a skin's
 * layers, and Bake renders, trims and packs them. A layer's number ties these steps together, as
 * it stands for the same layer in all skins and leads to its slot. Drawings have y down and the
 * file has y up, hence the sign changes on the way out.
 */
#include "bake/art/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/art/Image.h"

namespace bake {
namespace {

constexpr int ATLAS_PADDING = 4;

/// One layer's pixels, trimmed, and the place they get in a sprite.
struct Piece {
    size_t layer = 0;
    Box box;
    Image image;
    std::string sprite;
    // The whole sprite, which holds for a piece with a sprite of its own; PackAtlas narrows it for
    // the others.
    Json uv = {0, 0, 1, 1};
};

/// A skeleton file has y up, so it measures a box from its lower left.
Json UpwardBox(const Box& box) {
    // A box at y 10 with height 30 has its lower edge at 40, so it starts at -40.
    return {Number(box.x), Number(-box.y - box.height), Number(box.width), Number(box.height)};
}

Json BonesJson(const std::vector<Rig::Bone>& bones) {
    Json list = Json::array();
    for (const Rig::Bone& bone : bones) {
        list.push_back({{"name", bone.name},
                        {"parent", bone.parent},
                        {"x", Number(bone.x)},
                        {"y", Number(-bone.y)},
                        {"alpha", bone.alpha}});
    }
    return list;
}

Json TracksJson(const Rig& rig, const std::string& animation) {
    Json tracks = Json::array();
    for (const auto& [target, curve] : rig.Animation(animation)) {
        const auto& [bone, property] = target;
        // Turning y over also reverses the sense of rotation; other properties keep their sign.
        const double sign = property == "y" || property == "rotation" ? -1 : 1;
        std::string keys;
        for (const Curve::Key& key : curve.keys) keys += Decimal(key.time) + ":" + Decimal(sign * key.value) + " ";
        // Drops the space after the last key, so the curve needs at least one key.
        keys.pop_back();
        tracks.push_back(
            {{"target", rig.Bones()[bone].name}, {"property", property}, {"keys", keys}, {"ease", curve.ease}});
    }
    return tracks;
}

std::vector<Piece> RenderPieces(const std::string& definitions, const std::vector<Rig::Layer>& layers,
                                const Frame& frame) {
    // Rounding up keeps the whole view, but a pixel may then cover slightly less than 1 / density:
    // a view 10.25 wide at density 2 gets 21 pixels of about 0.488 units.
    const int width = static_cast<int>(std::ceil(frame.view.width * frame.density));
    const int height = static_cast<int>(std::ceil(frame.view.height * frame.density));
    const double unitsX = frame.view.width / width;
    const double unitsY = frame.view.height / height;
    std::vector<Piece> pieces;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].markup.empty()) continue;
        const Image whole = Image::Render(definitions + layers[i].markup, frame.view, width, height);
        const PixelBox visible = whole.VisibleBox();
        if (visible.width == 0) continue;
        // One clear pixel all round keeps the edge smooth when the piece turns.
        const int left = std::max(visible.x - 1, 0);
        const int top = std::max(visible.y - 1, 0);
        // A visible x of 5 and width of 10 give left 4 and width 12. At the image's edge the extra
        // pixel is left out.
        const PixelBox kept{left, top, std::min(visible.x + visible.width + 1, width) - left,
                            std::min(visible.y + visible.height + 1, height) - top};
        const Box box{frame.view.x + left * unitsX, frame.view.y + top * unitsY, kept.width * unitsX,
                      kept.height * unitsY};
        pieces.push_back({.layer = i, .box = box, .image = whole.Crop(kept)});
    }
    return pieces;
}

/// Lays the pieces out on shelves, tallest first, in a roughly square atlas.
Asset PackAtlas(std::vector<Piece*> pieces, const std::string& address, double density, bool isLevelled) {
    // The first piece on a shelf is then its tallest and sets the height for the rest. The stable
    // sort keeps equal heights in layer order.
    std::ranges::stable_sort(pieces, std::greater(), [](const Piece* piece) { return piece->image.Height(); });
    double area = 0;
    int width = 0;
    for (const Piece* piece : pieces) {
        area += (piece->image.Width() + ATLAS_PADDING) * (piece->image.Height() + ATLAS_PADDING);
        // Leaves room for the widest piece with padding on both sides.
        width = std::max(width, piece->image.Width() + 2 * ATLAS_PADDING);
    }
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.15));

    std::vector<PixelBox> places;
    // Starting at the right edge makes the first piece open the first shelf. Pieces of 50 by 30
    // and 40 by 20 get a width of 61: the first goes to (4, 4), the second does not fit beside it
    // and goes to (4, 38), and the height ends at 62.
    int x = width;
    int y = 0;
    int height = ATLAS_PADDING;
    for (const Piece* piece : pieces) {
        if (x + piece->image.Width() + ATLAS_PADDING > width) {
            x = ATLAS_PADDING;
            y = height;
            height += piece->image.Height() + ATLAS_PADDING;
        }
        places.push_back({x, y, piece->image.Width(), piece->image.Height()});
        x += piece->image.Width() + ATLAS_PADDING;
    }

    Image atlas(width, height);
    const auto share = [](int part, int whole) { return Number(static_cast<double>(part) / whole); };
    // Waits until all pieces are placed, because their uv shares depend on the final height.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PixelBox& at = places[i];
        atlas.Paste(pieces[i]->image, at.x, at.y);
        pieces[i]->sprite = address;
        pieces[i]->uv = {share(at.x, width), share(at.y, height), share(at.x + at.width, width),
                         share(at.y + at.height, height)};
    }
    return atlas.ToSprite(address, width / density, height / density, isLevelled);
}

/// Gives every piece a sprite: backdrops their own, the others a place in the atlas.
void AddSprites(std::vector<Piece>& pieces, const std::string& atlas, double density, bool isLevelled, Assets& assets) {
    // These point into the caller's vector, which must not grow before PackAtlas has filled in
    // sprite and uv.
    std::vector<Piece*> small;
    for (Piece& piece : pieces) {
        if (!piece.image.IsLarge()) {
            small.push_back(&piece);
            continue;
        }
        piece.sprite = atlas + "-" + std::to_string(piece.layer);
        assets.push_back(piece.image.ToSprite(piece.sprite, piece.box.width, piece.box.height, isLevelled));
    }
    if (!small.empty()) assets.push_back(PackAtlas(small, atlas, density, isLevelled));
}

}  // namespace

Skeleton::Skeleton(std::string rigAddress, const Frame& rigFrame, const Rig& base, bool isLevelled)
    : address(std::move(rigAddress)),
      frame(rigFrame),
      isLevelled(isLevelled),
      bones(base.Bones()),
      animations(Json::object()) {
    // A bone counts as shown if it is visible at rest or if some animation below has an alpha
    // curve for it. AddSkin drops the drawings of the others.
    for (const Rig::Bone& bone : bones) isEverShown.push_back(bone.alpha > 0);
    for (const auto& [name, duration] : base.Durations()) {
        for (const auto& [target, curve] : base.Animation(name)) {
            if (target.second == "alpha") isEverShown[target.first] = true;
        }
        animations[name] = {{"duration", duration}, {"tracks", TracksJson(base, name)}};
    }
}

void Skeleton::AddSkin(const std::string& name, const std::string& definitions, const Rig& rig) {
    // Bake looks up a slot's bone in the first skin alone, so later skins must match it layer by
    // layer.
    const bool sameLayers =
        skins.empty() || std::ranges::equal(rig.Layers(), skins[0].layers, {}, &Rig::Layer::bone, &Rig::Layer::bone);
    if (!sameLayers) throw std::runtime_error("the skin '" + name + "' changes the bones");
    skins.push_back({name, definitions, rig.Layers()});
    for (Rig::Layer& layer : skins.back().layers) {
        // Emptied in place, since removing the layer would shift the numbers of those after it.
        if (!isEverShown[layer.bone]) layer.markup.clear();
    }
}

std::string Skeleton::Inputs() const {
    std::string inputs =
        Json{"skeleton", address, frame.view.Text(), frame.density, BonesJson(bones), animations}.dump();
    // Only then, so that the cache keeps what it made of every other rig.
    if (isLevelled) inputs += "levelled";
    for (const Skin& skin : skins) {
        inputs += skin.name + skin.definitions;
        for (const Rig::Layer& layer : skin.layers) {
            // BonesJson leaves additive out, yet Bake writes it into the slots, so it has to enter
            // here.
            inputs += Json{layer.bone, bones[layer.bone].additive}.dump() + layer.markup;
        }
    }
    return inputs;
}

Assets Skeleton::Bake() const {
    Assets assets;
    std::map<std::string, std::vector<Piece>> skinPieces;
    std::map<size_t, size_t> slotOfLayer;  // Only the layers that some skin draws become slots.
    for (const Skin& skin : skins) {
        auto& pieces = skinPieces[skin.name] = RenderPieces(skin.definitions, skin.layers, frame);
        AddSprites(pieces, address + "/atlas-" + skin.name, frame.density, isLevelled, assets);
        // Just notes that the layer is drawn; its slot number follows when all skins are in.
        for (const Piece& piece : pieces) slotOfLayer[piece.layer] = 0;
    }

    Json slots = Json::array();
    // The map runs in layer order, so slots stay back to front. If one skin draws layers 1 and 4
    // and another draws 4 and 6, these become slots 0, 1 and 2.
    for (auto& [layer, slot] : slotOfLayer) {
        const int bone = skins[0].layers[layer].bone;
        slot = slots.size();
        slots.push_back({{"name", bones[bone].name + "#" + std::to_string(slot)},
                         {"bone", bone},
                         {"additive", bones[bone].additive}});
    }
    Json attachments = Json::object();
    for (const auto& [skin, pieces] : skinPieces) {
        Json& list = attachments[skin] = Json::array();
        for (const Piece& piece : pieces) {
            list.push_back({{"slot", slotOfLayer[piece.layer]},
                            {"sprite", piece.sprite},
                            {"rect", UpwardBox(piece.box)},
                            {"uv", piece.uv}});
        }
    }
    const Json file = {{"bounds", UpwardBox(frame.view)},
                       {"bones", BonesJson(bones)},
                       {"slots", slots},
                       {"skins", attachments},
                       {"animations", animations}};
    assets.push_back({address, {{"type", "skeleton"}}, ".json", file.dump()});
    return assets;
}

}  // namespace bake
