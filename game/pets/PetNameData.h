#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"

#include <string>
#include <vector>

namespace game {

// Names offered for a new pet. Remembers the index it returned last, so the same name never
// comes twice in a row.
class PetNameData : public engine::Asset {
public:
    static constexpr const char* FALLBACK_NAME = "Buddy";

    const std::vector<std::string>& Names() const { return _names; }
    // A name other than the last one returned while the list has two different names; a list of
    // one name (or only equal names) gives that name, an empty list FALLBACK_NAME.
    std::string GetRandomName();

    static void Describe(engine::TypeBuilder<PetNameData>& t);

    // For fixtures built in code.
    void SetNames(std::vector<std::string> names) { _names = std::move(names); }

private:
    bool HasAnotherName() const;

    std::vector<std::string> _names;
    int _lastIndex = 0;
};

}  // namespace game
