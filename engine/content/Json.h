#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// Small accessors so templates can walk content without pulling the whole JSON library into
// every source file.
namespace json {
bool IsArray(const Json& value);
bool IsObject(const Json& value);
bool IsNull(const Json& value);
size_t Size(const Json& value);
const Json& At(const Json& array, size_t index);
// The member of an object, or null when absent.
const Json* Member(const Json& object, std::string_view name);
// Calls visit(name, value) for each member of an object, in file order.
void ForEachMember(const Json& object, void (*visit)(void* user, const std::string& name, const Json& value), void* user);
std::string Describe(const Json& value);
}  // namespace json

}  // namespace engine
