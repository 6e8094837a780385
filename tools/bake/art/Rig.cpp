/*
 * Splits a drawing into bones and layers of markup, and poses them. Reading walks the elements
 * once with a Cursor, which carries the current bone and figure, the accumulated transform and the
 * enclosing tags; tracks are only noted, and their bones looked up later. Animation turns the
 * tracks into curves, and Pose evaluates those at one time and wraps each layer in its bone's
 * matrix. Layers keep their original transforms in their tags, so bones work in the drawing's
 * coordinates and a bone at rest has an identity matrix.
 */
#include "bake/art/Rig.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/Files.h"
#include "bake/art/Shorthand.h"

namespace bake {
namespace {

const std::set<std::string_view> PROPERTIES = {"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"};
// AddCurves skips these attributes of a track and takes any other for a property to move, which
// must then be in PROPERTIES.
const std::set<std::string_view> TRACK_SETTINGS = {"bone", "in", "ease", "repeat", "id", Rig::PLACE};

/// Without the marks of a bone, so that a frozen figure is only a picture to the rig around it.
std::string OpenTag(pugi::xml_node element) {
    pugi::xml_document document;
    pugi::xml_node bare = document.append_child(element.name());
    for (const auto attribute : element.attributes()) bare.append_copy(attribute);
    for (const char* mark : {"bone", Rig::PLACE, Rig::PLAY}) bare.remove_attribute(mark);
    const std::string closed = Markup(bare);
    // An element without children is written closed by itself, so its last slash is the closing
    // one, even if an attribute holds others.
    return closed.substr(0, closed.rfind('/')) + ">";
}

/// What a value written in a bone's own coordinates is multiplied by in the drawing's.
double Factor(std::string_view property, const Matrix& space) {
    // Negative where the space is mirrored, which reverses the sense of a rotation. For scale(-2,
    // 3) the determinant is -6, so x is multiplied by -2, y by 3 and a rotation by -1.
    const double handedness = std::copysign(1, space.xx * space.yy - space.xy * space.yx);
    if (property == "x") return handedness * std::hypot(space.xx, space.yx);
    if (property == "y") return std::hypot(space.xy, space.yy);
    return property == "rotation" ? handedness : 1;
}

}  // namespace

Rig::Rig(pugi::xml_node body) {
    ReadChildren(body, {});
}

bool Rig::Reads(pugi::xml_node element) {
    const std::string_view tag = element.name();
    return tag == "track" || tag == "animation" || tag == "still" || tag == "video" || element.attribute("bone") ||
           element.attribute(PLAY);
}

void Rig::ReadChildren(pugi::xml_node parent, const Cursor& cursor) {
    for (const pugi::xml_node child : parent.children()) {
        if (Reads(child)) {
            Blame([&] { return std::string(child.attribute(PLACE).value()); }, [&] { ReadElement(child, cursor); });
        } else if (child.find_node(Reads)) {
            // Something below belongs to the rig, so the group is opened and its content may be
            // spread over several layers. An element with nothing of the kind inside is copied
            // whole into the latest layer, within the tags of its ancestors.
            ReadGroup(child, cursor);
        } else if (std::string_view(child.name()) != "g" || child.first_child()) {
            layers.back().markup += cursor.openTags + Markup(child) + cursor.closeTags;
        }
    }
}

void Rig::ReadElement(pugi::xml_node element, const Cursor& cursor) {
    const std::string_view tag = element.name();
    if (tag == "animation") {
        ReadAnimation(element, cursor);
    } else if (tag == "track") {
        ReadTrack(element, element.attribute("in").value(), cursor);
    } else if (tag == "still" || tag == "video") {
        // Shots of a nested figure are ignored; only the outermost rig's count.
        if (cursor.figure == 0) shots.push_back(element);
    } else {
        ReadGroup(element, cursor);
    }
}

void Rig::ReadGroup(pugi::xml_node group, const Cursor& outer) {
    Cursor cursor = outer;
    cursor.space.Transform(group.attribute("transform").value());
    cursor.openTags += OpenTag(group);
    // Inserted in front, so that the innermost element is closed first.
    cursor.closeTags.insert(0, std::string("</") + group.name() + ">");
    if (const auto play = group.attribute(PLAY)) {
        const std::string name = group.attribute("name").value();
        cursor.figure = figures.size();
        figures.push_back({(name.empty() ? "figure" + std::to_string(cursor.figure) : name) + ".", play.value()});
        // The cursor already names the new figure but still the outer bone, so the root gets the
        // figure's prefix and hangs from the bone around it.
        cursor.bone = EnterBone(group, "root", cursor);
    } else if (const auto bone = group.attribute("bone")) {
        cursor.bone = EnterBone(group, bone.value(), cursor);
    } else {
        return ReadChildren(group, cursor);
    }
    // A bone may be a single shape, whose own tags are then all there is to draw.
    const bool isShape = std::string_view(group.name()) != "g";
    layers.push_back({cursor.bone, isShape ? cursor.openTags + cursor.closeTags : ""});
    ReadChildren(group, cursor);
    // What follows the bone belongs to the outer bone again, but needs a new layer to be painted
    // over it.
    layers.push_back({outer.bone, ""});
    // Checked only once the children are read, since the duration comes from an animation among
    // them, and only by the group that began the figure.
    if (const Figure& figure = figures[cursor.figure]; cursor.figure != outer.figure && figure.duration == 0) {
        throw std::runtime_error("the figure has no animation '" + figure.play + "'");
    }
}

void Rig::ReadAnimation(pugi::xml_node animation, const Cursor& cursor) {
    const std::string name = animation.attribute("name").value();
    const double duration = animation.attribute("duration").as_double();
    if (name.empty() || duration <= 0) throw std::runtime_error("an animation needs a name and a duration");
    if (cursor.figure == 0) durations[name] = duration;
    // A nested figure plays a single animation, so that is the only duration it needs.
    if (name == figures[cursor.figure].play) figures[cursor.figure].duration = duration;
    for (const auto& track : animation.select_nodes(".//track")) ReadTrack(track.node(), name, cursor);
}

void Rig::ReadTrack(pugi::xml_node track, const std::string& animation, const Cursor& cursor) {
    const auto bone = track.attribute("bone");
    // Kept as a name, because a track may come before the group of its bone. A bone's stored name
    // has its figure's prefix already.
    const std::string name = bone ? figures[cursor.figure].prefix + bone.value() : bones[cursor.bone].name;
    tracks.push_back({track, name, animation, cursor.figure});
}

int Rig::EnterBone(pugi::xml_node group, const std::string& name, const Cursor& cursor) {
    const std::string& prefix = figures[cursor.figure].prefix;
    const auto known = std::ranges::find(bones, prefix + name, &Bone::name);
    // Several groups may draw one bone. The first sets its pivot, parent, alpha and space; the
    // later ones only add layers.
    if (known != bones.end()) return static_cast<int>(known - bones.begin());

    const auto pivot = Numbers(group.attribute("pivot").as_string("0 0"));
    if (pivot.size() != 2) throw std::runtime_error("a pivot is 'x y'");
    const auto parent = group.attribute("parent");
    Bone bone{.name = prefix + name,
              .parent = parent ? FindBone(prefix + parent.value()) : cursor.bone,
              .x = pivot[0],
              .y = pivot[1],
              .alpha = group.attribute("alpha").as_double(1),
              .additive = group.attribute("additive").as_bool(bones[cursor.bone].additive),
              .space = cursor.space};
    // The pivot is written in the group's own coordinates: "10 0" inside "translate(5 5) scale(2)"
    // becomes (25, 5) in the drawing.
    cairo_matrix_transform_point(&cursor.space, &bone.x, &bone.y);
    bones.push_back(bone);
    return static_cast<int>(bones.size()) - 1;
}

int Rig::FindBone(const std::string& name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) throw std::runtime_error("unknown bone '" + name + "'");
    return static_cast<int>(bone - bones.begin());
}

double Rig::Duration(const std::string& animation) const {
    // No name stands for the drawing outside any animation; a length of 1 still gives the curves
    // something to span.
    if (animation.empty()) return 1;
    if (!durations.contains(animation)) throw std::runtime_error("unknown animation '" + animation + "'");
    return durations.at(animation);
}

Rig::Curves Rig::Animation(const std::string& name) const {
    const double duration = Duration(name);
    Curves curves;
    for (const Track& track : tracks) {
        // A nested figure keeps to its own animation, whichever one the host plays. A track that
        // names no animation takes part in all of them.
        const std::string& playing = track.figure == 0 ? name : figures[track.figure].play;
        if (!track.animation.empty() && track.animation != playing) continue;
        Blame([&] { return std::string(track.element.attribute(PLACE).value()); },
              [&] { AddCurves(track, duration, curves); });
    }
    return curves;
}

void Rig::AddCurves(const Track& track, double duration, Curves& curves) const {
    const int bone = FindBone(track.bone);
    // A figure's own animation is played a whole number of times, so that the host's still loops.
    const double ownDuration = track.figure == 0 ? duration : figures[track.figure].duration;
    // With a host of 4 and a figure of 1.5, the ratio 2.67 rounds to 3 loops over the host's 4. A
    // ratio below a half would round to 0, hence the minimum of 1.
    const int loops = std::max(1, static_cast<int>(std::lround(duration / ownDuration)));
    const int repeats = std::max(1, track.element.attribute("repeat").as_int());
    const std::string ease = track.element.attribute("ease").as_string("inOutSine");
    for (const auto attribute : track.element.attributes()) {
        const std::string property = attribute.name();
        if (TRACK_SETTINGS.contains(property)) continue;
        if (!PROPERTIES.contains(property)) throw std::runtime_error("a track cannot move '" + property + "'");
        // One repeat is parsed at its own length: with a duration of 2 and `repeat` 4, the keys
        // cover 0.5.
        Curve curve = Curve::Parse(attribute.value(), ease, ownDuration / repeats);
        for (Curve::Key& key : curve.keys) key.value *= Factor(property, bones[bone].space);
        // The outermost rig's curve already spans the duration if it runs once. A figure's goes
        // through Repeated even then, as its own duration may differ from the host's. A later
        // track replaces an earlier curve of the same bone and property.
        curves[{bone, property}] =
            loops * repeats == 1 && track.figure == 0 ? curve : curve.Repeated(loops * repeats, duration);
    }
}

std::string Rig::Pose(const std::string& pose, pugi::xml_node shot) const {
    const auto words = Split(pose);
    const std::string animation = words.empty() ? "" : words[0];
    Curves curves = Animation(animation);
    for (const pugi::xml_node track : shot.children("track")) {
        // Added last, so the shot's own tracks override the animation's. Their bones are looked up
        // without a prefix being added, so a nested bone needs its full name.
        AddCurves({.element = track, .bone = track.attribute("bone").value()}, Duration(animation), curves);
    }
    // A pose is an animation and a time, such as "walk 0.5"; the time is 0 if left out.
    const double time = words.size() > 1 ? Numbers(words[1]).at(0) : 0;

    std::vector<Matrix> matrices;
    std::vector<double> alphas;
    for (const Bone& bone : bones) {
        const auto value = [&](const char* property, double atRest) {
            // The number of matrices finished so far is the index of the current bone, so its
            // matrix may be pushed only after the last call of `value`.
            const auto curve = curves.find({static_cast<int>(matrices.size()), property});
            return curve == curves.end() ? atRest : curve->second.At(time);
        };
        Matrix matrix = bone.parent < 0 ? Matrix() : matrices[bone.parent];
        // Moves to the pivot, turns and scales there, and moves back below, so the pivot stays put
        // unless x or y moves it.
        matrix.Translate(bone.x + value("x", 0), bone.y + value("y", 0)).Rotate(value("rotation", 0));
        matrix.Scale(value("scale", 1) * value("scaleX", 1), value("scale", 1) * value("scaleY", 1));
        // A curve replaces the bone's resting alpha, while the parent's result multiplies it.
        alphas.push_back(value("alpha", bone.alpha) * (bone.parent < 0 ? 1 : alphas[bone.parent]));
        matrices.push_back(matrix.Translate(-bone.x, -bone.y));
    }

    std::string markup;
    for (const Layer& layer : layers) {
        const Matrix& matrix = matrices[layer.bone];
        // A matrix that flattens its layer has no inverse, and cairo cannot draw with it. Scaling
        // both axes by 0.0005 gives 2.5e-7, which counts as collapsed.
        const bool isCollapsed = std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < 1e-6;
        if (layer.markup.empty() || alphas[layer.bone] <= 0 || isCollapsed) continue;
        markup += "<g transform='" + matrix.Text() + "' opacity='" + Decimal(alphas[layer.bone]) + "'>" + layer.markup +
                  "</g>";
    }
    return markup;
}

}  // namespace bake
