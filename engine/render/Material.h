#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {

template <class C>
class TypeBuilder;

// A shared material definition (content/defs/materials/*.json): the shader properties
// "_BaseColor", "_BaseMap" (a picture under content/) and "_EmissionColor".
class Material : public Asset {
public:
    Color BaseColor() const { return _baseColor; }
    const std::string& BaseMap() const { return _baseMap; }
    Color EmissionColor() const { return _emissionColor; }

    static void Describe(TypeBuilder<Material>& t);

private:
    Color _baseColor = Color::White();
    std::string _baseMap;
    Color _emissionColor = Color::Black();
};

}  // namespace engine
