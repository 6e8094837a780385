#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace backend {

/// Keeps its members' order, which stored records rely on.
using Json = nlohmann::ordered_json;

/// Appends the text as a JSON string, in the bytes that `Json(text).dump()` writes, and throws as it does for text that
/// is not UTF-8. Writing it directly spares the copies that a tree of a large text takes.
void AppendQuoted(std::string& out, std::string_view text);

/// Parses text from outside. Refuses what is malformed, and what is deep or wide enough to exhaust the service.
Json ParseUntrusted(std::string_view text, const std::string& what);

/// A checked view of a JSON value that someone else wrote. Each reader refuses a wrong type or range, naming the value.
class Value {
public:
    static constexpr std::size_t MAX_NAME_BYTES = 200;

    Value(const Json& json, std::string name) : json(&json), name(std::move(name)) {}

    /// A member of this object; a missing one reads as null.
    Value operator[](const char* key) const;
    bool IsNull() const;
    const Json& Raw() const { return *json; }

    int Int(int min, int max) const;
    /// A whole number from 0.
    int Amount() const;
    double Number(double min, double max) const;
    /// Null reads as false.
    bool Flag() const;
    /// Never empty.
    std::string Text(std::size_t maxBytes = MAX_NAME_BYTES) const;
    /// Null reads as empty.
    std::string OptionalText(std::size_t maxBytes = MAX_NAME_BYTES) const;
    const Json& Object() const;
    /// Null reads as empty.
    std::vector<Value> Items() const;
    /// Null reads as empty.
    std::vector<std::pair<std::string, Value>> Members() const;
    /// A list of at least one text.
    std::vector<std::string> Texts() const;

    [[noreturn]] void Refuse(const std::string& complaint) const;

private:
    const Json* json;
    std::string name;
};

}  // namespace backend
