#pragma once

#include <string>
#include <typeindex>

namespace platform {

class SaveSerializerBase;

// Finds the serializer of a C++ type. Serializers register from their constructors, often
// during static initialisation, so the table is built on first use.
class SaveSerializerRegistry {
public:
    // Registers a serializer for its type; one per type (a second one is a programming error).
    static void Register(const SaveSerializerBase& serializer);
    // Removes it, if it is the one registered for its type.
    static void Unregister(const SaveSerializerBase& serializer);
    // The serializer for `type`, or null.
    static const SaveSerializerBase* Find(std::type_index type);
    // A readable name of `type` for messages.
    static std::string TypeName(std::type_index type);
};

}  // namespace platform
