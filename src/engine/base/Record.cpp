/*
 * Turns values into JSON text and back through one visitor that serves both directions. When
 * writing, a single record appends to one string as the visitor walks the value. When reading, the
 * text is first parsed into a tree, and each nested value is visited through a child record whose
 * source links to its parent's. Those links let a failure name the path to the bad value. Sources
 * live on the stack, so a reading record is valid only during its visit.
 */
#include "engine/base/Record.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/QuickJson.h"

namespace {

using Json = nlohmann::ordered_json;

/// Deeper than any record, and shallow enough for the recursive parts of the JSON library.
constexpr int MAX_DEPTH = 64;

// Invalid UTF-8 is replaced, where the library would otherwise throw.
std::string Quoted(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The shortest text that reads back as the same value; a whole number keeps ".0".
template <class Real>
std::string RealText(Real value) {
    // JSON has no text for infinity or not-a-number.
    if (!std::isfinite(value)) return "0.0";
    std::string text = fmt::format("{}", value);
    // 3 becomes "3.0", while "0.5" and "1e+20" already show that they are not whole.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Runs on the raw text, before any recursive parser sees it, and stops as soon as the limit is
// passed: 64 nested lists are accepted, 65 are not. Brackets inside strings do not count.
bool IsTooDeep(std::string_view json) {
    int depth = 0;
    bool isInString = false;
    for (size_t i = 0; i < json.size() && depth <= MAX_DEPTH; ++i) {
        const char c = json[i];
        if (c == '"') isInString = !isInString;
        if (isInString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MAX_DEPTH;
}

}  // namespace

/// The value being read and how it was reached.
struct Record::Source {
    const Json& json;
    UnknownKeys unknownKeys;
    const Record* parent = nullptr;
    // Empty for an entry of a list, which `index` identifies instead.
    std::string_view key;
    size_t index = 0;
    // The addresses of the members that the visitor asked for, gathered only when unknown keys are
    // refused.
    std::vector<const Json*> listedMembers;
};

std::string Record::Write(const Visitor& visit) {
    std::string text;
    Record record;
    record.output = &text;
    visit(record);
    return text;
}

void Record::Read(std::string_view json, UnknownKeys unknownKeys, const Visitor& visit) {
    if (IsTooDeep(json)) throw RecordError("nested too deeply");
    Json parsed;
    try {
        auto quick = QuickParse<Json>(json, MAX_DEPTH);
        parsed = quick ? *std::move(quick) : Json::parse(json);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's bracketed error code, which ends at the first space. Without a
        // space, `npos + 1` is 0 and the whole message stays.
        throw RecordError(std::string(message.substr(message.find(' ') + 1)));
    }
    Source source{parsed, unknownKeys};
    Record record;
    record.source = &source;
    visit(record);
}

// Builds the path from the root down, such as `units[2].name`: the root adds nothing, a key adds a
// dot unless it comes first, and a list entry adds its index.
std::string Record::Path() const {
    if (!source || !source->parent) return "";
    const std::string outer = source->parent->Path();
    if (source->key.empty()) return Format("{}[{}]", outer, source->index);
    return Format("{}{}{}", outer, outer.empty() ? "" : ".", source->key);
}

void Record::Fail(std::string_view problem) const {
    const std::string path = Path();
    throw RecordError(path.empty() ? std::string(problem) : Format("{}: {}", path, problem));
}

// When reading, tells whether the value is null and ignores `isAbsent`. When writing, puts down
// "null" for an absent value, and true tells the caller to write nothing more. The scalars pass
// false, so a null in the text leaves their value as it was.
bool Record::Null(bool isAbsent) {
    if (IsReading()) return source->json.is_null();
    if (isAbsent) *output += "null";
    return isAbsent;
}

void Record::Scalar(bool& value) {
    if (!IsReading()) {
        *output += value ? "true" : "false";
    } else if (!Null(false)) {
        if (!source->json.is_boolean()) Fail("expected true or false");
        value = source->json.get<bool>();
    }
}

void Record::Scalar(std::int64_t& value) {
    if (!IsReading()) {
        *output += std::to_string(value);
    } else if (!Null(false)) {
        const Json& json = source->json;
        // Compares values, not JSON types, so 3.0 is accepted as 3 and 3.5 is refused.
        if (!json.is_number() || std::trunc(json.get<double>()) != json.get<double>()) Fail("expected a whole number");
        // Must come before the conversion, which is undefined for a float beyond 64 bits.
        if (std::abs(json.get<double>()) >= 0x1p63) Fail("the number is too large");
        value = json.get<std::int64_t>();
    }
}

void Record::Scalar(int& value) {
    // Starts from the current value, so that a null, which leaves `wide` alone, keeps it.
    std::int64_t wide = value;
    Scalar(wide);
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    if (IsReading()) value = static_cast<int>(wide);
}

void Record::Scalar(double& value) {
    if (!IsReading()) {
        *output += RealText(value);
    } else if (!Null(false)) {
        if (!source->json.is_number()) Fail("expected a number");
        value = source->json.get<double>();
    }
}

void Record::Scalar(float& value) {
    // Written as a float and not through the double overload, which would turn 0.1 into
    // 0.10000000149011612.
    if (!IsReading()) {
        *output += RealText(value);
        return;
    }
    double wide = value;
    Scalar(wide);
    // 1e39 fits a double but becomes infinite as a float.
    if (!std::isfinite(static_cast<float>(wide))) Fail("the number is too large");
    value = static_cast<float>(wide);
}

void Record::Scalar(std::string& value) {
    if (!IsReading()) {
        *output += Quoted(value);
    } else if (!Null(false)) {
        if (!source->json.is_string()) Fail("expected a text");
        value = source->json.get<std::string>();
    }
}

void Record::Scalar(DateTime& value) {
    // Holds the current value's text, which is what gets parsed back below if the JSON has null.
    std::string text = value.ToString();
    Scalar(text);
    if (!IsReading()) return;
    const auto time = DateTime::Parse(text);
    if (!time) Fail("expected a time stamp");
    value = *time;
}

void Record::Scalar(Color& value) {
    // Clamping keeps each channel to two hex digits; 0.5 gives 127.5, which rounds to 128 and is
    // written as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    auto text = Format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    Scalar(text);
    if (!IsReading()) return;
    const auto color = Color::Parse(text);
    if (!color) Fail("expected a colour such as \"#ffb51f\"");
    value = *color;
}

void Record::Scalar(Gradient& value) {
    std::vector<Color> colors{value.top, value.bottom};
    Value(colors);
    if (colors.size() != 2) Fail("expected two colours, top and bottom");
    if (IsReading()) value = {colors[0], colors[1]};
}

void Record::Scalar(RawJson& value) {
    if (IsReading()) {
        // Keeps the value's whole subtree as compact text. Writing inserts the text unchecked, so
        // it must be valid JSON.
        value.text = source->json.dump();
    } else {
        *output += value.text;
    }
}

// Stores a choice by its name, so the order of `names` may change without changing what stored
// text means. An index out of range stands for an empty name, which fails below unless the list
// has one. A null when reading gives back the current index.
size_t Record::Choice(size_t index, std::span<const std::string_view> names) {
    std::string name(index < names.size() ? names.begin()[index] : "");
    Scalar(name);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(Format("unknown name \"{}\"", name));
    return found - names.begin();
}

void Record::Object(const std::function<void()>& members) {
    if (!IsReading()) {
        *output += '{';
        members();
        *output += '}';
        return;
    }
    if (!source->json.is_object()) Fail("expected an object");
    // Has to run before the check below, because each `Member` call records what it found.
    members();
    if (source->unknownKeys == UnknownKeys::IGNORE) return;
    for (const auto& [key, member] : source->json.items()) {
        // Compares addresses within the parsed tree, not names.
        if (std::ranges::count(source->listedMembers, &member) == 0) Fail(Format("unknown field \"{}\"", key));
    }
}

void Record::Member(std::string_view key, bool isRequired, const Visitor& visit) {
    if (!IsReading()) {
        // Right after the opening brace comes the first member, which takes no comma.
        if (output->back() != '{') *output += ',';
        *output += Quoted(key) + ':';
        return visit(*this);
    }
    const auto member = source->json.find(key);
    const bool isThere = member != source->json.end();
    // For a required field null counts as missing; an optional null still reaches the visitor.
    if (isRequired && (!isThere || member->is_null())) Fail(Format("the field \"{}\" is missing", key));
    if (!isThere) return;
    if (source->unknownKeys == UnknownKeys::REFUSE) source->listedMembers.push_back(&*member);
    ReadChild(&*member, key, 0, visit);
}

// `count` matters only when writing; reading goes by the length of the list in the text. Reading
// gives every entry a child record, while writing passes this same one along.
void Record::Array(size_t count, const std::function<void(Record&, size_t)>& visit) {
    if (IsReading()) {
        if (!source->json.is_array()) Fail("expected a list");
        for (size_t i = 0; i < source->json.size(); ++i) {
            ReadChild(&source->json[i], "", i, [&](Record& entry) { visit(entry, i); });
        }
        return;
    }
    *output += '[';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) *output += ',';
        visit(*this, i);
    }
    *output += ']';
}

// For reading objects whose keys are data: every key is handed to the visitor and none counts as
// unknown.
void Record::ReadEntries(const std::function<void(Record&, const std::string&)>& visit) {
    if (!source->json.is_object()) Fail("expected an object");
    for (const auto& item : source->json.items()) {
        ReadChild(&item.value(), item.key(), 0, [&](Record& entry) { visit(entry, item.key()); });
    }
}

int Record::IntKey(const std::string& key) const {
    int number = 0;
    const char* end = key.data() + key.size();
    const auto result = std::from_chars(key.data(), end, number);
    // The whole key must be used up: "12" and "-3" pass, while "12a", an empty key and a number
    // beyond int fail.
    if (result.ec != std::errc() || result.ptr != end) Fail(Format("the key \"{}\" is not a number", key));
    return number;
}

// `json` must point to a `Json` in the parsed tree. The child's source borrows this record and
// `key`, which both outlive the visit.
void Record::ReadChild(const void* json, std::string_view key, size_t index, const Visitor& visit) const {
    Source childSource{*static_cast<const Json*>(json), source->unknownKeys, this, key, index};
    Record child;
    child.source = &childSource;
    visit(child);
}
