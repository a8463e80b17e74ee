#pragma once

#include "engine/content/Json.h"
#include "engine/object/Object.h"

#include <string>

namespace engine {

class LoadContext;

// A definition loaded from a content file: loaded once per run, shared, found by path (and by
// GUID where its file carries one). Read-only apart from the few run-time values a type keeps.
class Asset : public Object {
public:
    const std::string& Path() const { return _path; }
    const std::string& Guid() const { return _guid; }

    // Reads the asset's file (its fields, by default); a problem is reported through ctx.Fail.
    virtual void ReadContent(const Json& document, LoadContext& ctx);
    // Called once the asset is read; a type checks its values here and reports through ctx.Fail.
    virtual void Validate(LoadContext&) {}

private:
    friend class AssetDatabase;
    std::string _path;
    std::string _guid;
};

}  // namespace engine
