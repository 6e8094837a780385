#pragma once

#include <optional>
#include <string_view>

#include <simdjson.h>

/// The tree of one of nlohmann's JSON types, as its own parser would build it, read with simdjson, which reads a
/// document several times faster. Null for whatever the quick parser refuses (malformed text, an integer beyond 64
/// bits) and for a document nested more deeply than `maxDepth`: the caller hands those to the other parser, whose
/// verdict and message they keep. Numbers take the types that nlohmann gives them: a whole number without a sign is
/// unsigned, one with a minus is signed, and any other a float; of two members with one name, the later counts.
template <class Json>
std::optional<Json> QuickParse(std::string_view text, std::size_t maxDepth) {
    struct Builder {
        std::size_t maxDepth;

        /// False when the document is too deep.
        bool Build(simdjson::dom::element element, Json& out, std::size_t depth) const {
            switch (element.type()) {
                case simdjson::dom::element_type::OBJECT: {
                    if (depth >= maxDepth) return false;
                    const simdjson::dom::object object(element);
                    out = Json::object();
                    if constexpr (requires(typename Json::object_t & members) { members.reserve(std::size_t()); }) {
                        out.template get_ref<typename Json::object_t&>().reserve(object.size());
                    }
                    for (const auto [key, value] : object) {
                        if (!Build(value, out[std::string(key)], depth + 1)) return false;
                    }
                    return true;
                }
                case simdjson::dom::element_type::ARRAY: {
                    if (depth >= maxDepth) return false;
                    const simdjson::dom::array array(element);
                    out = Json::array();
                    out.template get_ref<typename Json::array_t&>().reserve(array.size());
                    for (const auto value : array) {
                        if (!Build(value, out.emplace_back(), depth + 1)) return false;
                    }
                    return true;
                }
                case simdjson::dom::element_type::STRING: out = std::string_view(element); return true;
                case simdjson::dom::element_type::INT64: {
                    const std::int64_t number(element);
                    out = number < 0 ? Json(number) : Json(static_cast<std::uint64_t>(number));
                    return true;
                }
                case simdjson::dom::element_type::UINT64: out = std::uint64_t(element); return true;
                case simdjson::dom::element_type::DOUBLE: out = double(element); return true;
                case simdjson::dom::element_type::BOOL: out = bool(element); return true;
                case simdjson::dom::element_type::NULL_VALUE: out = nullptr; return true;
            }
            return false;
        }
    };

    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root)) return std::nullopt;
    std::optional<Json> json(std::in_place);
    if (!Builder{maxDepth}.Build(root, *json, 0)) return std::nullopt;
    return json;
}
