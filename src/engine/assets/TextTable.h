#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/base/Singleton.h"

/// The texts of the current language, by key.
class TextTable : public Singleton<TextTable> {
public:
    /// Replaces the table with the text asset at `address`, at once, and raises `onLanguageChange`.
    /// The language already in use is read again. An asset that cannot be read is logged and changes nothing.
    void SetLanguage(const std::string& langId, const std::string& address);
    const std::string& Language() const { return language; }

    TextTable();
    ~TextTable();

    bool Has(const std::string& key) const;
    /// A missing key is logged as an error and stands for its own text.
    std::string Get(const std::string& key) const;

    Event<> onLanguageChange;

private:
    class Texts;

    std::string language;
    /// The asset that `texts` were read from.
    std::string source;
    std::unique_ptr<const Texts> texts;
};

/// The text of `key` in the current language, with `args` in its slots `{0}`, `{1}` and so on.
template <class... Args>
std::string Tr(const std::string& key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return TextTable::Instance().Get(key);
    } else {
        return Format(TextTable::Instance().Get(key), args...);
    }
}
