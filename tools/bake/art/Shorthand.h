#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "bake/Expression.h"

namespace bake {

/// Replaces the `{expressions}`, `$names` and `colour+percent` shades of an attribute's value.
std::string Substitute(std::string_view text, const Scope& scope);
/// The scope with the "name:value name:value" list added.
Scope Bind(std::string_view list, Scope scope);

/// The SVG element for `lit()`, `down()`, `across()` or `radial()` on a shape; nothing for any other paint.
std::optional<std::string> Gradient(std::string_view paint, pugi::xml_node shape);
/// Turns `at`, `ink` and `line` into the SVG attributes that they stand for.
void ApplyStyleShorthands(pugi::xml_node element, const std::string& ink);
/// Turns `mirror`, `rim` and `glow` into copies of the finished element.
void ApplyCopyShorthands(pugi::xml_node element, const std::string& ink);

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);
/// Removes an attribute and returns its value, which is empty if there was none.
std::string TakeAttribute(pugi::xml_node element, const char* name);
std::string Markup(pugi::xml_node node);

}  // namespace bake
