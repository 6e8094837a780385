/*
 * Holds the small rules for reading the plain records that BackendClient fills: price lookups, the
 * kind of a failure and the value of a function's result. CallQueue also uses IsRefusalStatus, to
 * tell a settled call from one to repeat.
 */
#include "platform/BackendTypes.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"

namespace {

int AmountOf(const CurrencyAmounts& amounts, const std::string& code) {
    const auto found = amounts.find(code);
    return found == amounts.end() ? 0 : found->second;
}

}  // namespace

std::string BackendError::Report() const {
    return Format("{} failed ({} {}): {}", operation, httpCode, error, errorMessage);
}

bool IsRefusalStatus(int httpCode) {
    constexpr int UNAUTHORIZED = 401;
    constexpr int TIMEOUT = 408;
    constexpr int TOO_MANY = 429;
    // 404 / 100 is 4 and counts, 429 is excluded by name, and 503 gives 5.
    return httpCode / 100 == 4 && httpCode != UNAUTHORIZED && httpCode != TIMEOUT && httpCode != TOO_MANY;
}

bool BackendError::IsRefusal() const {
    return IsRefusalStatus(httpCode) && !error.empty();
}

bool CatalogItem::HasTag(const std::string& tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

int CatalogItem::Price(const std::string& currencyCode) const {
    return AmountOf(virtualCurrencyPrices, currencyCode);
}

int CatalogItem::BundledAmount(const std::string& currencyCode) const {
    return bundle ? AmountOf(bundle->bundledVirtualCurrencies, currencyCode) : 0;
}

std::optional<std::string> FunctionResult::Text() const {
    if (json == "null") {
        return std::nullopt;
    }
    // Only a quoted text is parsed, to undo its escapes; other values, and broken quoted ones,
    // come back as they stand.
    const auto value = json.starts_with('"') ? nlohmann::json::parse(json, nullptr, false) : nlohmann::json();
    return value.is_string() ? value.get<std::string>() : json;
}

int FunctionResult::AsInt() const {
    const std::string text = Text().value_or("");
    int value = 0;
    // Leaves value at 0 when no number starts the text or it overflows an int; "3.7" gives 3.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
