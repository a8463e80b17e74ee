#pragma once

#include "platform/save/SaveReader.h"
#include "platform/save/SaveWriter.h"

#include <typeindex>
#include <typeinfo>

namespace platform {

// A serializer of one C++ type (one instance per class, usually a static `Instance`). It serves
// the save store once registered with SaveSerializerRegistry; destroying it removes it again.
class SaveSerializerBase {
public:
    SaveSerializerBase(const SaveSerializerBase&) = delete;
    SaveSerializerBase& operator=(const SaveSerializerBase&) = delete;
    virtual ~SaveSerializerBase();

    std::type_index Type() const { return _type; }
    // Writes the object at `object`, the whole object of Type().
    virtual void WriteObject(SaveWriter& writer, const void* object) const = 0;
    // Reads the record into the object at `object`, the whole object of Type().
    virtual void ReadObjectInto(SaveReader& reader, void* object) const = 0;

protected:
    explicit SaveSerializerBase(std::type_index type);

private:
    std::type_index _type;
};

// The base the game's serializers derive from: the store calls it only with objects of T.
// Write appends the properties in the record's fixed order; ReadInto walks the properties the
// reader presents, reads the ones it knows and skips the others (members not met keep their value).
template <class T>
class SaveSerializer : public SaveSerializerBase {
public:
    virtual void Write(SaveWriter& writer, const T& object) const = 0;
    virtual void ReadInto(SaveReader& reader, T& object) const = 0;

    void WriteObject(SaveWriter& writer, const void* object) const final {
        Write(writer, *static_cast<const T*>(object));
    }
    void ReadObjectInto(SaveReader& reader, void* object) const final { ReadInto(reader, *static_cast<T*>(object)); }

protected:
    SaveSerializer() : SaveSerializerBase(typeid(T)) {}
};

}  // namespace platform
