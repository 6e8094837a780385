#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

struct Attribute;

/// The attributes of one layout element, its styles included. Each call reads one into a field if it is there, and
/// says whether it was. A malformed value, or an attribute that nothing read, throws ContentError with file and line.
class Attributes {
public:
    /// Of two with the same name, the later one counts.
    void Add(const Attribute& attribute);

    bool operator()(std::string_view name, std::string& value);
    bool operator()(std::string_view name, bool& value);
    bool operator()(std::string_view name, int& value);
    bool operator()(std::string_view name, float& value);
    /// "x y", or one number for both.
    bool operator()(std::string_view name, Vec2& value);
    /// "left top right bottom", "horizontal vertical", or one number for all.
    bool operator()(std::string_view name, Insets& value);
    /// "#rrggbb", "#rrggbbaa" or a colour of the theme, optionally followed by "/opacity".
    bool operator()(std::string_view name, Color& value);
    bool operator()(std::string_view name, std::vector<Color>& values);
    /// "top bottom".
    bool operator()(std::string_view name, Gradient& value);

    /// An enum by name; `names` are in the order of its values, from 0.
    template <class Enum>
    bool operator()(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
        const auto index = Choice(name, names);
        if (index) value = static_cast<Enum>(*index);
        return index.has_value();
    }

    /// The address of an asset, which must exist unless it is empty.
    bool Address(std::string_view name, std::string& address);

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    void RequireAllRead(std::string_view tag) const;

private:
    struct Entry {
        const Attribute* attribute;
        bool isRead = false;
    };

    const Attribute* Take(std::string_view name);
    std::optional<int> Choice(std::string_view name, std::initializer_list<std::string_view> names);

    std::vector<Entry> entries;
};
