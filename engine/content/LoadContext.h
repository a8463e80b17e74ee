#pragma once

#include "engine/content/ContentError.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class AssetDatabase;
class GameObject;
class Object;

// Where the loader is in a content file (for messages), the ids declared in it, and the object
// references waiting for every object of the file to exist.
class LoadContext {
public:
    LoadContext(std::string file, AssetDatabase* assets) : _file(std::move(file)), _assets(assets) {}

    const std::string& File() const { return _file; }
    AssetDatabase* Assets() const { return _assets; }

    // The object and field the loader is reading now; they appear in every message. The object is
    // a path, or one built already (its path is only spelled out when a message needs it),
    // optionally with the name of a child still to be built below it.
    void SetObject(std::string path) {
        _object = std::move(path);
        _objectBuilt = nullptr;
    }
    void SetObject(const GameObject& built, std::string childToBe = "") {
        _object = std::move(childToBe);
        _objectBuilt = &built;
    }
    std::string ObjectPath() const;
    void SetField(std::string field) { _field = std::move(field); }
    const std::string& Field() const { return _field; }
    // The field as a path and the pieces of a step below it (".", "name"), written into the room
    // the field's text already has: a file's thousands of fields need no new text each.
    template <class... Pieces>
    void SetField(std::string_view path, Pieces... pieces) {
        _field.assign(path);
        ((_field += std::string_view(pieces)), ...);
    }

    // Throws a ContentError naming the file, object and field.
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    void DeclareId(const std::string& id, Object& object);
    Object* FindId(const std::string& id) const;

    // Assigns the object of that id once the whole file is built; accepts says whether it is of
    // the field's type (given an object with that id, accepts may pick one of its components).
    using Resolver = std::function<Object*(Object&)>;
    using Assign = std::function<void(Object*)>;
    void DeferReference(std::string id, Resolver resolve, Assign assign, std::type_index expected);
    void ResolveReferences();

private:
    struct Pending {
        std::string id;
        Resolver resolve;
        Assign assign;
        std::type_index expected;
        std::string object;
        std::string field;
    };

    std::string _file;
    AssetDatabase* _assets;
    std::string _object;
    const GameObject* _objectBuilt = nullptr;
    std::string _field;
    std::map<std::string, Object*> _ids;
    std::vector<Pending> _pending;
};

}  // namespace engine
