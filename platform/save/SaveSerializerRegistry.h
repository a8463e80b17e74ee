#pragma once

#include <string>
#include <typeindex>

namespace platform {

class SaveSerializerBase;

// Finds the serializer of a C++ type. The game registers its serializers at start, from its
// registration list.
class SaveSerializerRegistry {
public:
    // Registers a serializer for its type; one per type (another one for a registered type is a
    // programming error, the same one again changes nothing).
    static void Register(const SaveSerializerBase& serializer);
    // Removes it, if it is the one registered for its type.
    static void Unregister(const SaveSerializerBase& serializer);
    // The serializer for `type`, or null.
    static const SaveSerializerBase* Find(std::type_index type);
    // A readable name of `type` for messages.
    static std::string TypeName(std::type_index type);
};

}  // namespace platform
