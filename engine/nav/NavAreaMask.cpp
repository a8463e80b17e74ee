/*
 * Reads an area mask from JSON content: the codec casts the untyped field pointer to NavAreaMask
 * and fills its bits, with NavMesh::GetAreaMask resolving names.
 */
#include "engine/nav/NavAreaMask.h"

#include "engine/content/MaskCodec.h"
#include "engine/nav/NavMesh.h"

namespace engine {

const FieldCodec& Codec<NavAreaMask>::Get() {
    // Built on the first call and shared afterwards.
    static const FieldCodec codec{"an area mask", [](void* m, const Json& v, LoadContext& ctx) {
                                      static constexpr content::MaskWords WORDS{"an", "area", "navigation area"};
                                      static_cast<NavAreaMask*>(m)->bits =
                                          content::ReadNamedMask(v, ctx, WORDS, &NavMesh::GetAreaMask);
                                  }};
    return codec;
}

}  // namespace engine
