/*
 * Expands the short notation of a drawing's attributes into plain SVG. Substitute and Bind work on
 * text: one fills in a value from a scope, the other uses it to extend the scope binding by
 * binding. The rest edits a pugixml tree in place or returns markup for it. ApplyStyleShorthands
 * has to run before ApplyCopyShorthands, which duplicates the element and measures its stroke.
 */
#include "bake/art/Shorthand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "bake/Files.h"
#include "bake/art/Geometry.h"

namespace bake {
namespace {

// Percentages for Shade: lit(#646464) runs from #898989 at the top to #59585d at the bottom.
constexpr int LIT_TOP = 24;
constexpr int LIT_BOTTOM = -14;
// The opacities of a glow's rings add up to this, however many rings there are.
constexpr double GLOW_STRENGTH = 0.6;
// Marks a group of glow strokes, so that Widen can tell it from the drawing proper.
constexpr const char* HALO = "data-halo";

bool IsColour(std::string_view text) {
    return (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
           std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isxdigit(c); });
}

/// Mixes toward white, or toward a deep violet: shadows in this city are never grey.
std::string Shade(const std::string& colour, int percent) {
    constexpr std::array LIGHT = {255, 255, 255};
    constexpr std::array SHADOW = {0x12, 0x0b, 0x2e};
    if (!IsColour(colour)) throw std::runtime_error("'" + colour + "' is not a #rrggbb colour");
    const size_t digits = colour.size() / 3;
    std::array<int, 3> rgb{};
    for (size_t i = 0; i < rgb.size(); ++i) {
        const int value = std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
        // Integer steps toward the target, which 100 percent reaches and more cannot pass. A
        // channel of 136 shaded by 50 gives 136 + 119 * 50 / 100 = 195.
        rgb[i] = value + ((percent > 0 ? LIGHT : SHADOW)[i] - value) * std::min(std::abs(percent), 100) / 100;
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text.data();
}

/// Removes the leading letters, digits and underscores and returns them.
std::string TakeWord(std::string_view& text) {
    std::string word(text.begin(),
                     std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }));
    text.remove_prefix(word.size());
    return word;
}

bool StartsWithShade(std::string_view text) {
    return text.size() > 1 && (text[0] == '+' || text[0] == '-') && std::isdigit(static_cast<unsigned char>(text[1]));
}

std::string Stops(const std::vector<std::string>& stops) {
    if (stops.size() < 2) throw std::runtime_error("a gradient needs two colours or more");
    std::string markup;
    for (size_t i = 0; i < stops.size(); ++i) {
        const auto parts = Split(stops[i], "/");
        // Spreads the stops evenly: three get the offsets 0, 0.5 and 1. A single one would make
        // the divisor 0, hence the check above.
        markup += "<stop offset='" + Decimal(static_cast<double>(i) / static_cast<double>(stops.size() - 1)) +
                  "' stop-color='" + parts.at(0) + "' stop-opacity='" + (parts.size() > 1 ? parts[1] : "1") + "'/>";
    }
    return markup;
}

/// Pins a radial gradient to a round shape. The renderer overestimates the bounds of a turned shape, which would
/// leave a hard edge on a glow that is meant to fade out.
std::string RadialFit(pugi::xml_node shape) {
    const std::string_view tag = shape.name();
    const double radius = shape.attribute("r").as_double();
    const double rx = shape.attribute("rx").as_double(radius);
    const double ry = shape.attribute("ry").as_double(radius);
    // On another shape, or without a usable radius, the gradient keeps SVG's default of spanning
    // the bounding box.
    if ((tag != "circle" && tag != "ellipse") || rx <= 0 || ry <= 0) return "";
    // Carries the unit circle onto the shape: with cx 10 and rx 5, its rightmost point, 1, lands
    // at 15.
    const Matrix fit =
        Matrix().Translate(shape.attribute("cx").as_double(), shape.attribute("cy").as_double()).Scale(rx, ry);
    return " gradientUnits='userSpaceOnUse' cx='0' cy='0' r='1' gradientTransform='" + fit.Text() + "'";
}

/// The two words of `line` and `glow`.
std::pair<std::string, double> ColourAndSize(const std::string& text) {
    const auto words = Split(text);
    if (words.size() != 2) throw std::runtime_error("'" + text + "' is not 'colour size'");
    return {words[0], Numbers(words[1]).at(0)};
}

void SetStroke(pugi::xml_node element, const std::string& colour, double width) {
    SetAttribute(element, "stroke", colour);
    SetAttribute(element, "stroke-width", Decimal(width));
    for (const char* corner : {"stroke-linejoin", "stroke-linecap"}) {
        if (!element.attribute(corner)) SetAttribute(element, corner, "round");
    }
}

std::string Placement(const std::string& at) {
    const auto n = Numbers(at);
    if (n.size() < 2 || n.size() > 4) throw std::runtime_error("'at' is 'x y', then scale and degrees if needed");
    const double scale = n.size() > 2 ? n[2] : 1;
    // With y scaled by the absolute value, a negative scale flips left to right but not upside
    // down: "10 20 -2" mirrors and doubles the drawing at (10, 20).
    return Matrix().Translate(n[0], n[1]).Rotate(n.size() > 3 ? n[3] : 0).Scale(scale, std::abs(scale)).Text();
}

pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name)) element = element.parent();
    return element.attribute(name);
}

/// Makes every shape under `element` a bare stroke that reaches so far beyond the shape's own edge.
void Widen(pugi::xml_node element, const std::string& colour, double reach) {
    static const std::set<std::string_view> SHAPES = {"path", "rect",     "circle",  "ellipse",
                                                      "line", "polyline", "polygon", "text"};
    // A glow inside the element is emptied, or its strokes would be widened as if they were
    // shapes.
    if (element.attribute(HALO)) {
        element.remove_children();
    } else if (SHAPES.contains(element.name())) {
        // Has to look before SetStroke replaces the old stroke. Groups keep theirs, so shapes
        // further down still inherit the right one.
        const bool stroked = std::string_view(Inherited(element, "stroke").as_string("none")) != "none";
        // A stroke straddles the edge, so half its width counts: reach 3 around a stroke of 2
        // gives 8, which extends 4 from the path, 3 beyond the old stroke's 1.
        SetStroke(element, colour, 2 * reach + (stroked ? Inherited(element, "stroke-width").as_double(1) : 0));
        SetAttribute(element, "fill", "none");
    } else {
        for (const pugi::xml_node child : element.children()) Widen(child, colour, reach);
    }
}

/// Faint strokes piled up, which is much cheaper than a blur and looks the same at these sizes.
void AddGlow(pugi::xml_node element, const std::string& glow) {
    const auto [colour, reach] = ColourAndSize(glow);
    // A reach of 24 gives 12 rings, with an opacity of 0.05 for each.
    const int rings = std::clamp(static_cast<int>(reach / 2), 5, 20);
    pugi::xml_node halo = element.parent().insert_child_before("g", element);
    SetAttribute(halo, "stroke-opacity", Decimal(GLOW_STRENGTH / rings));
    for (int ring = 1; ring <= rings; ++ring) {
        // The copy is widened once it is in the tree, where it can inherit a stroke. The power
        // packs the rings closer near the shape: of 5 with reach 10, the first extends about 0.9,
        // the last two 7.2 and 10.
        Widen(halo.append_copy(element), colour, reach * std::pow(static_cast<double>(ring) / rings, 1.5));
    }
    halo.append_attribute(HALO);
}

// Wraps the element and its reflection in one group and returns that, so that later steps treat
// both halves as one shape.
pugi::xml_node AddMirrorImage(pugi::xml_node element, double axis) {
    pugi::xml_node pair = element.parent().insert_child_before("g", element);
    pair.append_move(element);
    pugi::xml_node image = pair.append_child("g");
    // Sends x to 2 * axis - x: about axis 50, 40 goes to 60. The group carries this, so the copy
    // inside keeps its own transform.
    SetAttribute(image, "transform", Matrix().Translate(2 * axis, 0).Scale(-1, 1).Text());
    image.append_copy(element);
    return pair;
}

}  // namespace

std::string Substitute(std::string_view text, const Scope& scope) {
    // Expressions go first, so a name or colour that one yields is still replaced or shaded below.
    const std::string spliced = Splice(text, "{", scope);
    std::string_view rest = spliced;
    std::string result;
    for (size_t mark = 0; (mark = rest.find_first_of("$#")) != std::string_view::npos;) {
        const bool isName = rest[mark] == '$';
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        const std::string word = TakeWord(rest);
        std::string value = isName ? ToText(scope.Get(word)) : "#" + word;
        // Shades chain, since a shaded colour is a colour again: #000+50 becomes #7f7f7f. After a
        // value that is not a colour, the sign stays plain text. A reference such as url(#fade)
        // also passes unchanged.
        while (IsColour(value) && StartsWithShade(rest)) {
            const int sign = rest[0] == '+' ? 1 : -1;
            rest.remove_prefix(1);
            value = Shade(value, sign * std::stoi(TakeWord(rest)));
        }
        result += value;
    }
    return result.append(rest);
}

// Bindings take effect from left to right: in "a:2 b:$a", b gets 2.
Scope Bind(std::string_view list, Scope scope) {
    for (const std::string& binding : Split(list)) {
        const size_t colon = binding.find(':');
        if (colon == std::string::npos) throw std::runtime_error("'" + binding + "' is not 'name:value'");
        std::string text = Substitute(binding.substr(colon + 1), scope);
        if (text.size() > 1 && text.front() == '\'') text = text.substr(1, text.size() - 2);
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The whole text has to be a number, so 12px stays text. An empty text would otherwise
        // pass as 0.
        const bool isNumber = !text.empty() && *end == '\0';
        const Json structured = Json::parse(text, nullptr, false);
        Json value = isNumber ? Number(number) : structured.is_discarded() ? Json(text) : structured;
        scope = scope.With(binding.substr(0, colon), std::move(value));
    }
    return scope;
}

// Chooses by the word before the parenthesis, so url(#x) yields nothing. The element comes back
// without an id, which a reference to it needs.
std::optional<std::string> Gradient(std::string_view paint, pugi::xml_node shape) {
    const size_t open = paint.find('(');
    if (open == std::string_view::npos || !paint.ends_with(')')) return std::nullopt;
    const std::string_view kind = paint.substr(0, open);
    auto stops = Split(paint.substr(open + 1, paint.size() - open - 2), ",");
    if (kind == "lit") stops = {Shade(stops.at(0), LIT_TOP), Shade(stops.at(0), LIT_BOTTOM)};
    if (kind == "lit" || kind == "down") return "<linearGradient x2='0' y2='1'>" + Stops(stops) + "</linearGradient>";
    if (kind == "across") return "<linearGradient>" + Stops(stops) + "</linearGradient>";
    if (kind == "radial") return "<radialGradient" + RadialFit(shape) + ">" + Stops(stops) + "</radialGradient>";
    return std::nullopt;
}

void ApplyStyleShorthands(pugi::xml_node element, const std::string& ink) {
    if (const std::string at = TakeAttribute(element, "at"); !at.empty()) {
        // The placement goes in front, so that the element's own transform applies first, within
        // the placed space.
        SetAttribute(element, "transform", Placement(at) + " " + element.attribute("transform").value());
    }
    if (const std::string width = TakeAttribute(element, "ink"); !width.empty()) {
        SetStroke(element, width == "0" ? "none" : ink, Numbers(width).at(0));
    }
    if (const std::string line = TakeAttribute(element, "line"); !line.empty()) {
        const auto [colour, width] = ColourAndSize(line);
        SetStroke(element, colour, width);
        // SVG fills with black by default, which would close an open line into a solid area.
        if (!element.attribute("fill")) SetAttribute(element, "fill", "none");
    }
}

void ApplyCopyShorthands(pugi::xml_node element, const std::string& ink) {
    // All three are taken off before anything is duplicated, or the copies would carry them too.
    const std::string mirror = TakeAttribute(element, "mirror");
    const std::string rim = TakeAttribute(element, "rim");
    const std::string glow = TakeAttribute(element, "glow");
    // From here on the element is the mirrored pair, so glow and rim go round both halves.
    if (!mirror.empty()) element = AddMirrorImage(element, Numbers(mirror).at(0));
    if (!glow.empty()) AddGlow(element, glow);
    // Glow and rim are both inserted directly before the element, so the rim lies over the glow
    // and under the drawing.
    if (!rim.empty()) Widen(element.parent().insert_copy_before(element, element), ink, Numbers(rim).at(0));
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

std::string TakeAttribute(pugi::xml_node element, const char* name) {
    std::string value = element.attribute(name).value();
    element.remove_attribute(name);
    return value;
}

std::string Markup(pugi::xml_node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

}  // namespace bake
