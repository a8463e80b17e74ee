#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"

namespace engine::ui {

// How a label's font looks in one language (content/defs/...): a face, a tint and a size factor.
class FontMaterial : public Asset {
public:
    bool Bold() const { return _bold; }
    Color Tint() const { return _tint; }
    // Multiplies the label's font size.
    float SizeScale() const { return _sizeScale; }

    static void Describe(TypeBuilder<FontMaterial>& t);

private:
    bool _bold = false;
    Color _tint = Color::White();
    float _sizeScale = 1.0f;
};

}  // namespace engine::ui
