/*
 * Binds the material's colours and picture path to the type builder under their field names.
 */
#include "engine/render/Material.h"

#include "engine/content/TypeBuilder.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& t) {
    t.Field("_baseColor", &Material::_baseColor)
        .Field("_baseMap", &Material::_baseMap)
        .Field("_emissionColor", &Material::_emissionColor);
}

}  // namespace engine
