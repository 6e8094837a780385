#pragma once

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/art/Curve.h"
#include "bake/art/Geometry.h"

namespace bake {

/// An expanded drawing cut into bones and flat layers. Everything is in the drawing's own space, y down.
class Rig {
public:
    /// Attributes by which the expander says where an element was written, and what a live figure plays.
    static constexpr const char* PLACE = "data-place";
    static constexpr const char* PLAY = "data-play";

    struct Bone {
        std::string name;
        int parent = -1;
        double x = 0;
        double y = 0;
        double alpha = 1;
        bool additive = false;
        Matrix space;  ///< The coordinates in which the bone, and so its tracks, were written.
    };

    /// What is drawn between one change of bone and the next; empty where there is nothing.
    struct Layer {
        int bone = 0;
        std::string markup;
    };

    /// An animation's curves, by bone and property.
    using Curves = std::map<std::pair<int, std::string>, Curve>;

    /// Reads the children of `body`, which must outlive the rig.
    explicit Rig(pugi::xml_node body);

    /// Whether an element means something to a rig rather than to the renderer.
    static bool Reads(pugi::xml_node element);

    /// Parents first, starting with "root".
    const std::vector<Bone>& Bones() const { return bones; }
    /// Back to front.
    const std::vector<Layer>& Layers() const { return layers; }
    /// The `<still>` and `<video>` elements.
    const std::vector<pugi::xml_node>& Shots() const { return shots; }
    const std::map<std::string, double>& Durations() const { return durations; }
    double Duration(const std::string& animation) const;
    Curves Animation(const std::string& name) const;

    /// SVG elements that show "animation seconds"; an empty pose is the rig at rest. The tracks inside `shot` bend it
    /// further.
    std::string Pose(const std::string& pose, pugi::xml_node shot = {}) const;

private:
    /// The drawing itself (the first), or a live figure inside it.
    struct Figure {
        std::string prefix;
        std::string play;
        double duration = 0;
    };

    struct Track {
        pugi::xml_node element;
        std::string bone;
        std::string animation;  ///< Empty for a track of every animation.
        size_t figure = 0;
    };

    /// Where the walk stands.
    struct Cursor {
        int bone = 0;
        size_t figure = 0;
        Matrix space;
        std::string openTags;
        std::string closeTags;
    };

    void ReadChildren(pugi::xml_node parent, const Cursor& cursor);
    void ReadElement(pugi::xml_node element, const Cursor& cursor);
    void ReadGroup(pugi::xml_node group, const Cursor& outer);
    void ReadAnimation(pugi::xml_node animation, const Cursor& cursor);
    void ReadTrack(pugi::xml_node track, const std::string& animation, const Cursor& cursor);
    int EnterBone(pugi::xml_node group, const std::string& name, const Cursor& cursor);
    int FindBone(const std::string& name) const;
    void AddCurves(const Track& track, double duration, Curves& curves) const;

    std::vector<Bone> bones{{.name = "root"}};
    std::vector<Layer> layers{{}};
    std::vector<Figure> figures{{}};
    std::vector<Track> tracks;
    std::vector<pugi::xml_node> shots;
    std::map<std::string, double> durations;
};

}  // namespace bake
