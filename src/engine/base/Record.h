#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"

/// JSON that does not parse or does not fit its record. The message names the field.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A field that can hold any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";
};

/// Reads or writes one JSON value. A record lists its fields once, and that list serves both ways:
///
///     void Fields(Record& r) { r("maxValue", maxValue)("refillTime", refillTime); }
///
/// Fields are written in the order listed. A key that is missing or null leaves its field as it was, except that null
/// empties an optional or a pointer. A field may be a bool, a number, an enum (its number), a string, a DateTime, a
/// Color, a Gradient, RawJson, another record, or an optional, shared or unique pointer, vector or map of those; a
/// map's keys are strings or ints.
class Record {
public:
    /// Stored records ignore keys that they do not list; authored files are better off refusing them.
    enum class UnknownKeys { IGNORE, REFUSE };

    template <class T>
    Record& operator()(std::string_view key, T& field) {
        Member(key, false, [&](Record& member) { member.Value(field); });
        return *this;
    }

    /// A field without which the record cannot be read.
    template <class T>
    Record& Required(std::string_view key, T& field) {
        Member(key, true, [&](Record& member) { member.Value(field); });
        return *this;
    }

    /// An enum kept by name; `names` are in the order of its values, from 0.
    template <class Enum>
    Record& Named(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) {
        return Named(key, field, std::span(names));
    }
    template <class Enum>
    Record& Named(std::string_view key, Enum& field, std::span<const std::string_view> names) {
        Member(key, false, [&](Record& member) { field = Enum(member.Choice(static_cast<size_t>(field), names)); });
        return *this;
    }

    bool IsReading() const { return source != nullptr; }

    /// Refuses the record for a reason of the caller's own.
    [[noreturn]] void Fail(std::string_view problem) const;

    template <class T>
    void Value(T& value);

    using Visitor = std::function<void(Record&)>;
    static std::string Write(const Visitor& visit);
    static void Read(std::string_view json, UnknownKeys unknownKeys, const Visitor& visit);

private:
    struct Source;

    Record() = default;

    void Scalar(bool& value);
    void Scalar(int& value);
    void Scalar(std::int64_t& value);
    void Scalar(float& value);
    void Scalar(double& value);
    void Scalar(std::string& value);
    void Scalar(DateTime& value);
    void Scalar(Color& value);
    void Scalar(Gradient& value);
    void Scalar(RawJson& value);
    size_t Choice(size_t index, std::span<const std::string_view> names);

    /// Whether the value read is null; when writing, writes null if `isAbsent`.
    bool Null(bool isAbsent);
    void Object(const std::function<void()>& members);
    void Member(std::string_view key, bool isRequired, const Visitor& visit);
    /// Visits the entries that are there to read, or `count` entries to write.
    void Array(size_t count, const std::function<void(Record&, size_t)>& visit);
    void ReadEntries(const std::function<void(Record&, const std::string&)>& visit);
    int IntKey(const std::string& key) const;
    void ReadChild(const void* json, std::string_view key, size_t index, const Visitor& visit) const;
    std::string Path() const;

    template <class Pointer>
    void Nullable(Pointer& value);
    template <class Map>
    void Entries(Map& map);

    Source* source = nullptr;
    std::string* output = nullptr;
};

template <class T>
void Record::Value(T& value) {
    if constexpr (requires { Scalar(value); }) {
        Scalar(value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        Scalar(number);
        if (IsReading()) value = static_cast<T>(number);
    } else if constexpr (requires { value.Fields(*this); }) {
        if (!Null(false)) Object([&] { value.Fields(*this); });
    } else if constexpr (requires { value.reset(); }) {
        Nullable(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        if (!Null(false)) Entries(value);
    } else {
        if (Null(false)) return;
        if (IsReading()) value.clear();
        Array(value.size(), [&](Record& entry, size_t index) {
            if (IsReading()) value.emplace_back();
            if constexpr (std::same_as<T, std::vector<bool>>) {
                bool flag = value[index];
                entry.Value(flag);
                value[index] = flag;
            } else {
                entry.Value(value[index]);
            }
        });
    }
}

template <class Pointer>
void Record::Nullable(Pointer& value) {
    if (Null(!value)) return value.reset();
    if constexpr (requires { value.has_value(); }) {
        if (!value) value = typename Pointer::value_type();
    } else {
        if (!value) value = std::make_unique<typename Pointer::element_type>();
    }
    Value(*value);
}

template <class Map>
void Record::Entries(Map& map) {
    constexpr bool HAS_TEXT_KEYS = std::same_as<typename Map::key_type, std::string>;
    if (IsReading()) {
        map.clear();
        return ReadEntries([&](Record& entry, const std::string& key) {
            if constexpr (HAS_TEXT_KEYS) {
                entry.Value(map[key]);
            } else {
                entry.Value(map[static_cast<typename Map::key_type>(IntKey(key))]);
            }
        });
    }
    Object([&] {
        for (auto& [key, value] : map) {
            if constexpr (HAS_TEXT_KEYS) {
                (*this)(key, value);
            } else {
                (*this)(std::to_string(static_cast<int>(key)), value);
            }
        }
    });
}

template <class T>
std::string ToJson(const T& value) {
    // Fields() cannot be const because it also reads; writing changes nothing.
    return Record::Write([&](Record& record) { record.Value(const_cast<T&>(value)); });
}

/// Throws RecordError.
template <class T>
T FromJson(std::string_view json, Record::UnknownKeys unknownKeys = Record::UnknownKeys::IGNORE) {
    T value{};
    Record::Read(json, unknownKeys, [&](Record& record) { record.Value(value); });
    return value;
}
