/*
 * Remembers a serializer's type and unregisters the serializer on destruction, so the registry
 * keeps no dangling pointer.
 */
#include "platform/save/SaveSerializer.h"

#include "platform/save/SaveSerializerRegistry.h"

namespace platform {

SaveSerializerBase::SaveSerializerBase(std::type_index type) : _type(type) {}

SaveSerializerBase::~SaveSerializerBase() { SaveSerializerRegistry::Unregister(*this); }

}  // namespace platform
