/*
 * Maps each C++ type to its serializer through a table of plain pointers, so a serializer must
 * stay alive while registered.
 */
#include "platform/save/SaveSerializerRegistry.h"

#include "platform/save/SaveSerializer.h"

#include <cassert>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_map>

namespace platform {
namespace {

// A function-local static is built on first use, so registering during static initialisation finds
// a ready table.
std::unordered_map<std::type_index, const SaveSerializerBase*>& Table() {
    static std::unordered_map<std::type_index, const SaveSerializerBase*> table;
    return table;
}

}  // namespace

void SaveSerializerRegistry::Register(const SaveSerializerBase& serializer) {
    const auto [entry, added] = Table().try_emplace(serializer.Type(), &serializer);
    assert((added || entry->second == &serializer) && "a type has one save serializer");
    // With assertions disabled, a second serializer for the type replaces the first.
    if (!added) entry->second = &serializer;
}

void SaveSerializerRegistry::Unregister(const SaveSerializerBase& serializer) {
    const auto entry = Table().find(serializer.Type());
    // The pointer is compared too, so destroying a serializer that was replaced does not remove
    // its successor.
    if (entry != Table().end() && entry->second == &serializer) Table().erase(entry);
}

const SaveSerializerBase* SaveSerializerRegistry::Find(std::type_index type) {
    const auto entry = Table().find(type);
    return entry != Table().end() ? entry->second : nullptr;
}

std::string SaveSerializerRegistry::TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence the free deleter. If it fails, the raw type
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace platform
