#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

#include <string>
#include <vector>

namespace game {

class ItemData;

// The list of every item definition with a parallel list of their GUIDs, for finding a
// definition from a saved record.
class ItemDataReferenceHolder : public engine::Asset {
public:
    const std::vector<ItemData*>& ItemDataList() const { return _itemDataList; }

    // The definition at the first occurrence of `guid` in the GUID list, or null.
    ItemData* GetItemDataReference(const std::string& guid) const;

    // Refuses lists of different lengths, an empty entry, and a GUID that is not its definition's:
    // either would hand a saved record to the wrong definition.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<ItemDataReferenceHolder>& t) {
        t.Field("_itemDataList", &ItemDataReferenceHolder::_itemDataList)
            .Field("_guidList", &ItemDataReferenceHolder::_guidList);
    }

private:
    std::vector<ItemData*> _itemDataList;
    std::vector<std::string> _guidList;
};

}  // namespace game
