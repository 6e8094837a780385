#include "engine/scene/NodeTypes.h"

#include <typeindex>
#include <unordered_map>

namespace NodeTypes {
namespace {

struct Table {
    std::unordered_map<std::string_view, Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

/// A function's static, because classes register while other files' statics are still being set up.
Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

bool Register(std::string_view name, const std::type_info& type, Factory factory) {
    GetTable().names.emplace(type, name);
    return GetTable().factories.emplace(name, factory).second;
}

Factory FactoryOf(std::string_view name) {
    const auto found = GetTable().factories.find(name);
    return found != GetTable().factories.end() ? found->second : nullptr;
}

std::string_view NameOf(const std::type_info& type) {
    const auto found = GetTable().names.find(type);
    return found != GetTable().names.end() ? found->second : type.name();
}

}  // namespace NodeTypes
