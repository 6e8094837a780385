/*
 * Reads and writes JSON. Outside text is measured, parsed into a tree and then read through Value,
 * a pointer to one node together with the dotted path that led to it. The readers check type and
 * range before they convert, and hand a failure to Refuse, which throws a Refusal that starts with
 * that path. The views own nothing, so the tree must outlive them. In the other direction,
 * AppendQuoted writes a text straight into a growing document.
 */
#include "backend/base/Json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "backend/base/Refusal.h"

namespace backend {
namespace {

constexpr int MAX_DEPTH = 32;
// Compared with a count of commas, so one flat list may hold 10,001 values.
constexpr int MAX_VALUES = 10'000;

/// Copying and writing JSON recurse, and finding a member is linear, so the shape is bounded before parsing.
bool HasModestShape(std::string_view text) {
    int depth = 0;
    int values = 0;
    bool inString = false;
    // The scan ends once a 33rd level opens; depth is then past the limit, so the return below
    // gives false.
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the byte after a backslash, so that the escaped quote in "a\"b" does not end
            // the string.
            i += c == '\\';
        } else {
            // Stray closing brackets can take the depth below zero; the parser refuses such text
            // itself.
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
            values += c == ',';
        }
    }
    return depth <= MAX_DEPTH && values <= MAX_VALUES;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    if (!simdjson::validate_utf8(text.data(), text.size())) {
        // The strict writer throws before anything is appended, so the output stays as it was.
        out += Json(text).dump();
        return;
    }
    // Each byte is written as two, of which the second is overwritten by the next byte's unless the first is a
    // backslash: a quote and a backslash as themselves, the five controls that have one as their letter. Any other
    // control takes "\u00" and two digits. Written without a branch for each byte, since in the documents that are
    // served as texts every few bytes are a quote.
    struct Escapes {
        std::array<char, 256> first{};
        std::array<char, 256> second{};
        std::array<std::uint8_t, 256> extra{};  ///< The bytes that the escape adds.
    };
    static constexpr Escapes ESCAPES = [] {
        Escapes escapes;
        for (std::size_t c = 0; c < escapes.first.size(); ++c) {
            escapes.first[c] = static_cast<char>(c);
            escapes.extra[c] = c < 0x20 ? 5 : 0;
        }
        for (const auto& [c, letter] :
             {std::pair{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}}) {
            escapes.first[static_cast<unsigned char>(c)] = '\\';
            escapes.second[static_cast<unsigned char>(c)] = letter;
            escapes.extra[static_cast<unsigned char>(c)] = 1;
        }
        return escapes;
    }();
    constexpr char HEX[] = "0123456789abcdef";
    // Counted exactly beforehand, because the loop writes through a raw pointer: a"b takes 3
    // bytes, 2 for the enclosing quotes and 1 for the escape, so 6.
    std::size_t size = text.size() + 2;
    for (const char c : text) size += ESCAPES.extra[static_cast<unsigned char>(c)];
    const std::size_t start = out.size();
    out.resize(start + size);
    char* at = out.data() + start;
    *at++ = '"';
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (ESCAPES.extra[c] > 1) [[unlikely]] {
            at = std::copy_n("\\u00", 4, at);
            *at++ = HEX[c >> 4];
            *at++ = HEX[c & 0xF];
            continue;
        }
        // The closing quote's place takes the second byte of the last.
        at[0] = ESCAPES.first[c];
        at[1] = ESCAPES.second[c];
        at += 1 + ESCAPES.extra[c];
    }
    *at = '"';
}

Json ParseUntrusted(std::string_view text, const std::string& what) {
    if (!HasModestShape(text)) {
        throw Refusal("InvalidRequest", what + " is nested too deeply or holds too many values");
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a parse
    // error.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw Refusal("InvalidRequest", what + " is not valid JSON");
    }
    return json;
}

Value Value::operator[](const char* key) const {
    // Static, because the returned view keeps a pointer to it.
    static const Json MISSING;
    // Null passes, so a chain such as entry["Bundle"]["BundledItems"] still reads as null when the
    // first member is missing.
    if (!json->is_object() && !IsNull()) {
        Refuse("must be an object");
    }
    const auto member = json->find(key);
    return {member == json->end() ? MISSING : *member, name.empty() ? key : name + "." + key};
}

bool Value::IsNull() const {
    return json->is_null();
}

int Value::Int(int min, int max) const {
    // Compared as doubles, which hold every int exactly, before narrowing: 4294967296 could
    // otherwise turn into 0 and pass. A value written as 5.0 is a float and is refused.
    if (!json->is_number_integer() || json->get<double>() < min || json->get<double>() > max) {
        Refuse(fmt::format("must be a whole number from {} to {}", min, max));
    }
    return json->get<int>();
}

int Value::Amount() const {
    return Int(0, std::numeric_limits<int>::max());
}

double Value::Number(double min, double max) const {
    if (!json->is_number() || json->get<double>() < min || json->get<double>() > max) {
        Refuse(fmt::format("must be a number from {} to {}", min, max));
    }
    return json->get<double>();
}

bool Value::Flag() const {
    if (!json->is_boolean() && !IsNull()) {
        Refuse("must be true or false");
    }
    return *json == true;
}

std::string Value::Text(std::size_t maxBytes) const {
    std::string text = OptionalText(maxBytes);
    // Null, a missing member and an empty string all end here.
    if (text.empty()) {
        Refuse("is required");
    }
    return text;
}

std::string Value::OptionalText(std::size_t maxBytes) const {
    if (IsNull()) {
        return {};
    }
    // The type is tested first, since get_ref throws its own error on a mismatch.
    if (!json->is_string() || json->get_ref<const std::string&>().size() > maxBytes) {
        Refuse(fmt::format("must be a text of at most {} bytes", maxBytes));
    }
    return json->get<std::string>();
}

const Json& Value::Object() const {
    if (!json->is_object()) {
        Refuse("must be an object");
    }
    return *json;
}

std::vector<Value> Value::Items() const {
    if (!json->is_array() && !IsNull()) {
        Refuse("must be a list");
    }
    std::vector<Value> items;
    for (const Json& item : *json) {
        // The size before the append is the item's index, so the third of Tags is named Tags[2].
        items.emplace_back(item, fmt::format("{}[{}]", name, items.size()));
    }
    return items;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
    if (!json->is_object() && !IsNull()) {
        Refuse("must be an object");
    }
    std::vector<std::pair<std::string, Value>> members;
    for (auto member = json->begin(); member != json->end(); ++member) {
        if (member.key().empty() || member.key().size() > MAX_NAME_BYTES) {
            Refuse("has an empty or overlong key");
        }
        members.emplace_back(member.key(), Value(*member, name + "." + member.key()));
    }
    return members;
}

std::vector<std::string> Value::Texts() const {
    std::vector<std::string> texts;
    for (const Value& item : Items()) {
        texts.push_back(item.Text());
    }
    if (texts.empty()) {
        Refuse("must list at least one text");
    }
    return texts;
}

void Value::Refuse(const std::string& complaint) const {
    throw Refusal("InvalidParams", (name.empty() ? "The document" : name) + " " + complaint);
}

}  // namespace backend
