#include "backend/base/Json.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "backend/base/Refusal.h"

namespace backend {
namespace {

constexpr int MAX_DEPTH = 32;
constexpr int MAX_VALUES = 10'000;

/// Copying and writing JSON recurse, and finding a member is linear, so the shape is bounded before parsing.
bool HasModestShape(std::string_view text) {
    int depth = 0;
    int values = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else {
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
            values += c == ',';
        }
    }
    return depth <= MAX_DEPTH && values <= MAX_VALUES;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
    if (!simdjson::validate_utf8(text.data(), text.size())) {
        out += Json(text).dump();
        return;
    }
    constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        out += '\\';
        switch (c) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '\b': out += 'b'; break;
            case '\t': out += 't'; break;
            case '\n': out += 'n'; break;
            case '\f': out += 'f'; break;
            case '\r': out += 'r'; break;
            default: out.append({'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]});
        }
    }
    out.append(text, plain);
    out += '"';
}

Json ParseUntrusted(std::string_view text, const std::string& what) {
    if (!HasModestShape(text)) {
        throw Refusal("InvalidRequest", what + " is nested too deeply or holds too many values");
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw Refusal("InvalidRequest", what + " is not valid JSON");
    }
    return json;
}

Value Value::operator[](const char* key) const {
    static const Json MISSING;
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
    if (text.empty()) {
        Refuse("is required");
    }
    return text;
}

std::string Value::OptionalText(std::size_t maxBytes) const {
    if (IsNull()) {
        return {};
    }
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
