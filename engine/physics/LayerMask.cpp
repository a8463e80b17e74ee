/*
 * Turns layer names into mask bits and reads masks from JSON, using the same BitOf lookup for
 * names in content as for names in code.
 */
#include "engine/physics/LayerMask.h"

#include "engine/content/MaskCodec.h"
#include "engine/physics/Layers.h"

namespace engine {

// An unknown name reaches LayerBit as -1, so the promised 0 depends on LayerBit accepting that.
uint32_t LayerMask::BitOf(std::string_view layerName) { return physics::LayerBit(Layers::NameToLayer(layerName)); }

const FieldCodec& Codec<LayerMask>::Get() {
    static const FieldCodec codec{"a layer mask", [](void* m, const Json& v, LoadContext& ctx) {
                                      static constexpr content::MaskWords WORDS{"a", "layer", "layer"};
                                      static_cast<LayerMask*>(m)->value =
                                          content::ReadNamedMask(v, ctx, WORDS, &LayerMask::BitOf);
                                  }};
    return codec;
}

}  // namespace engine
