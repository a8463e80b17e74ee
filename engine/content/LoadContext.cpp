/*
 * Tracks the loader's place in a content file and the links between its objects. While objects are
 * built, ids are declared and references queued with the place they were read at; once everything
 * exists, ResolveReferences looks up each id, picks the target and assigns it. The first failure
 * throws and ends the pass.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace engine {

std::string LoadContext::ObjectPath() const {
    // With a built object "Ship" and a child to be "Gun" this gives "Ship/Gun"; without a built
    // object the stored text is the whole path.
    if (!_objectBuilt) return _object;
    return _object.empty() ? _objectBuilt->Path() : _objectBuilt->Path() + "/" + _object;
}

std::string LoadContext::Where() const {
    std::string where = _file;
    if (const std::string object = ObjectPath(); !object.empty()) where += ": object \"" + object + "\"";
    if (!_field.empty()) where += ", field \"" + _field + "\"";
    return where;
}

void LoadContext::Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

void LoadContext::DeclareId(const std::string& id, Object& object) {
    // emplace leaves the first owner of an id in place and reports that nothing was added.
    if (!_ids.emplace(id, &object).second) Fail("the id \"" + id + "\" is used twice");
}

Object* LoadContext::FindId(const std::string& id) const {
    const auto it = _ids.find(id);
    return it == _ids.end() ? nullptr : it->second;
}

void LoadContext::DeferReference(std::string id, Resolver resolve, Assign assign, std::type_index expected) {
    // The path is spelled out now because the context will have moved to other objects by the time
    // the reference is resolved.
    _pending.push_back({std::move(id), std::move(resolve), std::move(assign), expected, ObjectPath(), _field});
}

void LoadContext::ResolveReferences() {
    for (Pending& pending : _pending) {
        // Goes back to where the reference was written, so a failure names that field and not the
        // last one read.
        SetObject(pending.object);
        _field = pending.field;
        Object* target = FindId(pending.id);
        if (!target) Fail("no object or component has the id \"" + pending.id + "\"");
        Object* resolved = pending.resolve(*target);
        if (!resolved) {
            const std::string expected = TypeRegistry::Instance().NameOf(pending.expected);
            Fail("the object \"" + pending.id + "\" is " +
                 (expected.empty() ? "not of the field's type" : "no " + expected + " and has none"));
        }
        pending.assign(resolved);
    }
    // The ids stay, so FindId still answers afterwards.
    _pending.clear();
    SetObject("");
    _field.clear();
}

}  // namespace engine
