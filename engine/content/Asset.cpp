/*
 * Fills an asset's registered fields from its JSON document, exempting the header keys that name
 * no field.
 */
#include "engine/content/Asset.h"

#include "engine/content/FieldCodec.h"

namespace engine {

void Asset::ReadContent(const Json& document, LoadContext& ctx) {
    const TypeInfo* type = TypeRegistry::Instance().TypeOf(*this);
    content::ReadFields(*type, static_cast<Object*>(this), document, ctx, {"format", "type", "guid"});
}

}  // namespace engine
