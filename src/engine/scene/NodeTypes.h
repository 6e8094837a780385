#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

class Node;

/// The node classes that layouts can name. The table is complete before `main` and never changes afterwards.
namespace NodeTypes {

using Factory = std::unique_ptr<Node> (*)();

bool Register(std::string_view name, const std::type_info& type, Factory factory);
/// Null for an unknown name.
Factory FactoryOf(std::string_view name);
/// The compiler's name for a class that is not registered.
std::string_view NameOf(const std::type_info& type);

}  // namespace NodeTypes

/// Lets layouts use `Class` as a tag. Write it once, in the class's source file.
#define REGISTER_NODE(Class)                                                    \
    [[maybe_unused]] static const bool Class##Registered = NodeTypes::Register( \
        #Class, typeid(Class), []() -> std::unique_ptr<Node> { return std::make_unique<Class>(); })
