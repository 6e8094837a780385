/*
 * Turns authored item lists into catalog entries and writes them back as the JSON text that
 * clients get. Add can run once per list: it appends to one vector, and an index from id to
 * position spans all the lists, so an id is unique across them. Find and Require look up through
 * that index and hand out addresses inside the vector, which a later Add may invalidate.
 */
#include "backend/content/Catalog.h"

#include <nlohmann/json.hpp>

#include "backend/base/Refusal.h"

namespace backend {
namespace {

constexpr int FADS_DAYS = 7;
constexpr int MAX_USAGE_PERIOD_DAYS = 366;

std::vector<std::string> ReadIds(const Value& list) {
    // Texts refuses an empty list, so null, missing and empty lists are answered before it is
    // asked.
    return list.Items().empty() ? std::vector<std::string>{} : list.Texts();
}

int ReadUsagePeriodDays(const Value& entry, const std::string& id) {
    if (const Value days = entry["UsagePeriodDays"]; !days.IsNull()) {
        return days.Int(1, MAX_USAGE_PERIOD_DAYS);
    }
    // An explicit period is at least 1, so 0 can only mean that none was given.
    return id == "fads" ? FADS_DAYS : 0;
}

Catalog::Item ReadItem(const Value& entry) {
    Catalog::Item item;
    item.id = entry["ItemId"].Text();
    item.tags = ReadIds(entry["Tags"]);
    item.prices = ReadAmounts(entry["VirtualCurrencyPrices"]);
    // The reference outlives the temporary view, as it points into the tree or at the static null.
    // A string is kept as it stands and another value as its dump, so clients receive a text
    // either way.
    if (const Json& data = entry["CustomData"].Raw(); !data.is_null()) {
        item.customData = data.is_string() ? data.get<std::string>() : data.dump();
    }
    item.isStackable = entry["Stackable"].Flag() || item.id.starts_with("gift_");
    item.usagePeriodDays = ReadUsagePeriodDays(entry, item.id);
    // Presence decides, not content: an empty Bundle object still makes a bundle.
    item.isBundle = !entry["Bundle"].IsNull();
    item.bundledCurrencies = ReadAmounts(entry["Bundle"]["BundledVirtualCurrencies"]);
    item.bundledItems = ReadIds(entry["Bundle"]["BundledItems"]);
    item.isContainer = !entry["Container"].IsNull();
    item.contents = ReadIds(entry["Container"]["ItemContents"]);
    return item;
}

void AppendTexts(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (const std::string& text : texts) {
        if (&text != texts.data()) out += ',';
        AppendQuoted(out, text);
    }
    out += ']';
}

void AppendAmounts(std::string& out, const Amounts& amounts) {
    out += '{';
    for (const auto& [code, amount] : amounts) {
        // After an amount the last character is a digit, so an opening brace there means that no
        // member has been written yet.
        if (out.back() != '{') out += ',';
        AppendQuoted(out, code);
        out += ':';
        out += std::to_string(amount);
    }
    out += '}';
}

/// Written straight, as a tree of its members in this order would be.
void AppendItem(std::string& out, const Catalog::Item& item) {
    out += R"({"ItemId":)";
    AppendQuoted(out, item.id);
    out += R"(,"Tags":)";
    AppendTexts(out, item.tags);
    out += R"(,"VirtualCurrencyPrices":)";
    AppendAmounts(out, item.prices);
    if (!item.customData.empty()) {
        out += R"(,"CustomData":)";
        AppendQuoted(out, item.customData);
    }
    if (item.isBundle) {
        out += R"(,"Bundle":{"BundledItems":)";
        AppendTexts(out, item.bundledItems);
        out += R"(,"BundledVirtualCurrencies":)";
        AppendAmounts(out, item.bundledCurrencies);
        out += '}';
    }
    if (item.isContainer) {
        out += R"(,"Container":{"ItemContents":)";
        AppendTexts(out, item.contents);
        out += '}';
    }
    out += '}';
}

}  // namespace

Amounts ReadAmounts(const Value& value) {
    Amounts amounts;
    for (const auto& [code, amount] : value.Members()) {
        amounts[code] = amount.Amount();
    }
    return amounts;
}

void Catalog::Add(const Value& list) {
    for (const Value& entry : list.Items()) {
        Item item = ReadItem(entry);
        // The current size is the position that the item takes below, so the index entry has to be
        // made before the push. A repeated id throws with the vector unchanged by this entry.
        if (!indexById.emplace(item.id, items.size()).second) {
            entry.Refuse("repeats the item id " + item.id);
        }
        items.push_back(std::move(item));
    }
}

const Catalog::Item* Catalog::Find(const std::string& id) const {
    const auto found = indexById.find(id);
    // Positions are stored rather than pointers because the vector moves its items when it grows.
    return found == indexById.end() ? nullptr : &items[found->second];
}

const Catalog::Item& Catalog::Require(const std::string& id) const {
    const Item* item = Find(id);
    if (!item) {
        throw Refusal("ItemNotFound", "The catalog has no item " + id);
    }
    return *item;
}

std::string Catalog::Published() const {
    std::string text = "[";
    for (const Item& item : items) {
        if (&item != items.data()) text += ',';
        AppendItem(text, item);
    }
    text += ']';
    return text;
}

}  // namespace backend
