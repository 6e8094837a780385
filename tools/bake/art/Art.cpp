/*
 * Each drawing becomes one task that expands it and publishes sprites, and for a rig also a
 * skeleton and videos. `QueueArt` loads the library and queues the tasks; `BakeDrawing` then sends
 * a rig to `BakeRig` and draws anything else as a single sprite. A rig is expanded once per skin,
 * the skins are gathered into one skeleton, and its shots go through `BakeShot`. Stills, video
 * frames and plain drawings all end in `BakeSprite`, which renders only when the cache has no
 * result for the same settings and markup.
 */
#include "bake/art/Art.h"

#include <cmath>
#include <memory>

#include "bake/Pipeline.h"
#include "bake/art/Image.h"
#include "bake/art/Shorthand.h"
#include "bake/art/Skeleton.h"

namespace bake {
namespace {

constexpr double DEFAULT_FPS = 12;

/// A drawing expanded in one skin and read as a rig.
struct Dressed {
    Dressed(const Library& library, const Drawing& drawing, const std::string& skin)
        : expansion(library, drawing, skin) {}

    // Must stay declared above `rig`, whose initialiser reads the expanded body.
    Expander expansion;
    Rig rig{expansion.Body().parent()};
};

/// The frame's view widened to the frame's shape, since SVG fits a picture rather than stretch it.
Box FittedView(const Frame& frame) {
    const Box& view = frame.view;
    // The smaller scale lets the whole view fit, and the spare room is shared by both sides. A 100
    // by 100 view at the origin in a 200 by 100 frame gives scale 1, so the result is 200 by 100
    // and starts at x = -50.
    const double scale = std::min(frame.width / view.width, frame.height / view.height);
    const double width = frame.width / scale;
    const double height = frame.height / scale;
    return {view.x + (view.width - width) / 2, view.y + (view.height - height) / 2, width, height};
}

/// Whether a nine-slice's middle is clear, so that it need not be drawn: a frame around something.
bool IsHollow(const Image& image, const std::vector<double>& slice, double density) {
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * density)); };
    // The slice is in frame units and the image in pixels. At density 2, borders of 10 take 20
    // pixels a side, which leaves a 60 by 60 middle in a 100 by 100 image.
    const int left = pixels(slice[0]);
    const int top = pixels(slice[1]);
    const PixelBox middle{left, top, image.Width() - pixels(slice[2]) - left, image.Height() - pixels(slice[3]) - top};
    // When the borders leave no middle, the answer is no, and nothing is cropped.
    return middle.width > 0 && middle.height > 0 && image.Crop(middle).VisibleBox().width == 0;
}

/// `element` is the `<svg>` or `<still>` that asks for the sprite.
void BakeSprite(Pipeline& pipeline, const std::string& address, pugi::xml_node element, const Frame& frame,
                const std::string& markup) {
    const auto slice = Numbers(element.attribute("data-slice").value());
    if (!slice.empty() && slice.size() != 4) throw std::runtime_error("data-slice is 'left top right bottom'");
    // This is the cache key together with the markup. A new setting that changes the sprite has to
    // be added here, or an old result would be reused.
    Json settings = {"sprite", address, frame.view.Text(), frame.width, frame.height, frame.density, slice};
    const bool isLevelled = pipeline.IsLevelled(address);
    // Only then, so that the cache keeps what it made of every other sprite.
    if (isLevelled) settings.push_back("levelled");
    pipeline.Produce(settings.dump() + markup, [&] {
        const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * frame.density)); };
        const Image image = Image::Render(markup, FittedView(frame), pixels(frame.width), pixels(frame.height));
        Asset sprite = image.ToSprite(address, frame.width, frame.height, isLevelled);
        for (const double border : slice) sprite.details["slice"].push_back(Number(border));
        if (!slice.empty() && IsHollow(image, slice, frame.density)) sprite.details["hollow"] = true;
        return Assets{sprite};
    });
}

void BakeShot(Pipeline& pipeline, const Drawing& drawing, const Dressed& dressed, pugi::xml_node shot) {
    // The name is resolved against the drawing's address, so "../c" in the drawing "a/b" gives
    // "a/c".
    const std::string address = (fs::path(drawing.address) / shot.attribute("name").value()).lexically_normal();
    const auto bakePose = [&](const std::string& sprite, const std::string& pose) {
        // The definitions go along with each pose, since the pose refers to them by id and each
        // sprite is rendered from its own markup.
        BakeSprite(pipeline, sprite, shot, Frame::Of(shot, dressed.expansion.GetFrame()),
                   dressed.expansion.Definitions() + dressed.rig.Pose(pose, shot));
    };
    if (std::string_view(shot.name()) == "still") return bakePose(address, shot.attribute("pose").value());

    const std::string animation = shot.attribute("play").value();
    if (animation.empty()) throw std::runtime_error("a video needs an animation to play");
    const double fps = shot.attribute("fps").as_double(DEFAULT_FPS);
    Json frames = Json::array();
    // Frames start at 0 and stop one step short of the end: 1.5 seconds at 12 frames a second make
    // 18 frames, the last at 17/12 seconds.
    for (int i = 0; i < std::lround(dressed.rig.Duration(animation) * fps); ++i) {
        frames.push_back(address + "/" + std::to_string(i));
        bakePose(frames.back(), animation + " " + Decimal(i / fps));
    }
    // Without an extension or bytes, `Publish` writes no file for the video. It is only a catalog
    // entry that lists its frames' addresses.
    pipeline.Publish({.address = address, .details = {{"type", "video"}, {"frames", frames}, {"fps", Number(fps)}}});
}

std::vector<std::string> SkinNames(const Drawing& drawing) {
    // The base comes first whether or not the drawing declares it. `BakeRig` relies on this, as
    // the first skin sets up the skeleton and has first claim on shot names.
    std::vector<std::string> names{"base"};
    for (const pugi::xml_node skin : drawing.svg.children("skin")) {
        if (const std::string name = skin.attribute("name").value(); name != "base") names.push_back(name);
    }
    return names;
}

void BakeRig(Pipeline& pipeline, const Library& library, const Drawing& drawing) {
    std::optional<Skeleton> skeleton;
    std::set<std::string> shotNames;  // A shot whose name leaves out the skin is taken of the base alone.
    for (const std::string& skin : SkinNames(drawing)) {
        const Dressed dressed(library, drawing, skin);
        if (!skeleton) {
            skeleton.emplace(drawing.address, dressed.expansion.GetFrame(), dressed.rig,
                             pipeline.IsLevelled(drawing.address));
        }
        skeleton->AddSkin(skin, dressed.expansion.Definitions(), dressed.rig);
        for (const pugi::xml_node shot : dressed.rig.Shots()) {
            // Names are compared after expansion, so a name that mentions the skin differs for
            // each skin and is baked for each, while a repeated one is skipped.
            if (!shotNames.insert(shot.attribute("name").value()).second) continue;
            // The shot is an expanded copy, so its place in the source comes from the attribute
            // that `Expander` left on it.
            Blame([&] { return std::string(shot.attribute(Rig::PLACE).value()); },
                  [&] { BakeShot(pipeline, drawing, dressed, shot); });
        }
    }
    // Has to wait until the loop has added each skin, because the cache key is taken from the
    // complete skeleton.
    pipeline.Produce(skeleton->Inputs(), [&] { return skeleton->Bake(); });
}

void BakeDrawing(Pipeline& pipeline, const Library& library, const Drawing& drawing) {
    if (drawing.isRig) return BakeRig(pipeline, library, drawing);
    const Dressed dressed(library, drawing, "base");
    const Expander& expansion = dressed.expansion;
    BakeSprite(pipeline, drawing.address, expansion.Body(), expansion.GetFrame(),
               expansion.Definitions() + dressed.rig.Pose(""));
}

}  // namespace

void QueueArt(Pipeline& pipeline) {
    const auto library = std::make_shared<const Library>(pipeline.Source());
    // Errors found while loading are thrown again from tasks, so `Run` reports them with the
    // others and the remaining drawings are still baked.
    for (const ContentError& error : library->Errors()) pipeline.Queue("", [error] { throw error; });
    for (const auto& entry : library->Drawings()) {
        const Drawing& drawing = entry.second;
        // The tasks run after this function has returned. Each holds a share of the library, which
        // keeps the `drawing` reference valid.
        pipeline.Queue(library->Place(drawing.svg),
                       [&pipeline, library, &drawing] { BakeDrawing(pipeline, *library, drawing); });
    }
}

}  // namespace bake
