#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that keeps its keys in the order in which they were added, so that walking it, drawing from it and
/// storing it give the same result on every run, also with pointers as keys. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    void erase(const Key& key) {
        if (const auto entry = find(key); entry != end()) entries.erase(entry);
    }

    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : entries.emplace_back(key, Value{}).second;
    }

    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("no such key in the map");
        return entry->second;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};
