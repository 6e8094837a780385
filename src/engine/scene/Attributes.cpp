/*
 * Turns the text of a layout element's attributes into typed values for whoever configures a node.
 * Add gathers the attributes, a later one displacing an earlier one of the same name. Each typed
 * call then goes through Take, directly or by way of another call, and Take marks the entry as
 * read. RequireAllRead comes last, once every reader has had its turn, and refuses what is left
 * unmarked. The entries point at the caller's attributes, which must outlive this object.
 */
#include "engine/scene/Attributes.h"

#include "engine/assets/Content.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layouts.h"

namespace {

[[noreturn]] void Refuse(const Attribute& attribute, std::string_view problem) {
    attribute.source.Fail(Format("{}=\"{}\": {}", attribute.name, attribute.value, problem));
}

/// The attribute's numbers, repeated to make `N`; fewer than `N` are fine if they divide it.
template <size_t N>
std::array<float, N> Numbers(const Attribute& attribute) {
    // The word count must divide `N`. With `N` = 4, "10 20" repeats as 10, 20, 10, 20, while three
    // words or five are refused, as is an empty value.
    const auto words = Split(attribute.value);
    if (words.empty() || N % words.size() != 0) Refuse(attribute, Format("expected up to {} number(s)", N));
    std::array<float, N> numbers{};
    for (size_t i = 0; i < N; ++i) {
        const auto number = ParseFloat(words[i % words.size()]);
        if (!number) Refuse(attribute, "expected a number");
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

void Attributes::Add(const Attribute& attribute) {
    // A later "size" also removes an earlier "width" or "height", since a reader that takes "size"
    // first and then "width" would let the older one win. A "width" after a "size" leaves it in
    // place and overrides just that axis.
    std::erase_if(entries, [&](const Entry& entry) {
        const std::string& earlier = entry.attribute->name;
        return earlier == attribute.name || (attribute.name == "size" && (earlier == "width" || earlier == "height"));
    });
    entries.push_back({&attribute});
}

const Attribute* Attributes::Take(std::string_view name) {
    for (Entry& entry : entries) {
        if (entry.attribute->name != name) continue;
        // Marked on lookup and not on success, so asking for a name is enough to make it known to
        // RequireAllRead.
        entry.isRead = true;
        return entry.attribute;
    }
    return nullptr;
}

bool Attributes::operator()(std::string_view name, std::string& value) {
    const Attribute* attribute = Take(name);
    if (attribute) value = attribute->value;
    return attribute;
}

bool Attributes::operator()(std::string_view name, bool& value) {
    return (*this)(name, value, {"false", "true"});
}

bool Attributes::operator()(std::string_view name, int& value) {
    // Read as a float first, so "3.0" counts as 3 and "2.5" is refused instead of being cut to 2.
    float number = 0;
    if (!(*this)(name, number)) return false;
    if (number != std::trunc(number)) Fail(name, "expected a whole number");
    value = TruncateToInt(number);
    return true;
}

bool Attributes::operator()(std::string_view name, float& value) {
    const Attribute* attribute = Take(name);
    if (attribute) value = Numbers<1>(*attribute)[0];
    return attribute;
}

bool Attributes::operator()(std::string_view name, Vec2& value) {
    const Attribute* attribute = Take(name);
    if (!attribute) return false;
    const auto [x, y] = Numbers<2>(*attribute);
    value = {x, y};
    return true;
}

bool Attributes::operator()(std::string_view name, Insets& value) {
    const Attribute* attribute = Take(name);
    if (!attribute) return false;
    const auto [left, top, right, bottom] = Numbers<4>(*attribute);
    value = {left, top, right, bottom};
    return true;
}

bool Attributes::operator()(std::string_view name, std::vector<Color>& values) {
    const Attribute* attribute = Take(name);
    if (!attribute) return false;
    // Cleared only once the attribute is known to be there, so that an absent one leaves the
    // caller's defaults alone.
    values.clear();
    for (const std::string_view word : Split(attribute->value)) {
        const auto color = Layouts::Instance().ParseColor(word);
        if (!color) Refuse(*attribute, "unknown colour");
        values.push_back(*color);
    }
    if (values.empty()) Refuse(*attribute, "expected a colour");
    return true;
}

bool Attributes::operator()(std::string_view name, Color& value) {
    // Read into a list of its own, so `value` stays as it was unless exactly one colour came out.
    std::vector<Color> colors;
    if (!(*this)(name, colors)) return false;
    if (colors.size() != 1) Fail(name, "expected one colour");
    value = colors.front();
    return true;
}

bool Attributes::operator()(std::string_view name, Gradient& value) {
    std::vector<Color> colors;
    if (!(*this)(name, colors)) return false;
    if (colors.size() != 2) Fail(name, "expected two colours, top and bottom");
    value = {colors[0], colors[1]};
    return true;
}

bool Attributes::Address(std::string_view name, std::string& address) {
    if (!(*this)(name, address)) return false;
    if (!address.empty() && !Content::Instance().Has(address)) Fail(name, "no asset has this address");
    return true;
}

std::optional<int> Attributes::Choice(std::string_view name, std::initializer_list<std::string_view> names) {
    const Attribute* attribute = Take(name);
    if (!attribute) return std::nullopt;
    const auto* found = std::ranges::find(names, attribute->value);
    // The position in `names` becomes the enum's value, so a caller's list must follow the enum
    // without gaps.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string expected = "expected one of";
    for (const std::string_view choice : names) expected += Format(" {}", choice);
    Refuse(*attribute, expected);
}

void Attributes::Fail(std::string_view name, std::string_view problem) const {
    for (const Entry& entry : entries) {
        if (entry.attribute->name == name) Refuse(*entry.attribute, problem);
    }
    // Reached when the element has no such attribute, so there is no file and line to report.
    throw ContentError(Format("{}: {}", name, problem));
}

void Attributes::RequireAllRead(std::string_view tag) const {
    for (const Entry& entry : entries) {
        if (!entry.isRead) Refuse(*entry.attribute, Format("<{}> has no such attribute", tag));
    }
}
