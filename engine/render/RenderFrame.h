#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/FontLayout.h"
#include "engine/render/RectF.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/RenderIds.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The one directional light of the scene.
struct RenderLight {
    Vector3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels, world space
    Color color = Color::White();
    float intensity = 1.0f;
};

// The shader properties our materials have, under the names content uses.
struct RenderMaterial {
    static constexpr std::string_view BASE_COLOR = "_BaseColor";
    static constexpr std::string_view BASE_MAP = "_BaseMap";
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";

    Color baseColor = Color::White();    // multiplies the base map; alpha below 1 draws blended
    TextureId baseMap;                   // white by default
    Color emissionColor = Color::Black();  // added unlit
    Vector2 baseMapOffset;               // added to the mesh's texture coordinates

    // Sets a colour property by name; false for a name the material does not have.
    bool SetColor(std::string_view name, Color value);
    // Sets a texture property by name; false for a name the material does not have.
    bool SetTexture(std::string_view name, TextureId value);
    // Sets a texture property's offset by name; false for a name the material does not have.
    bool SetTextureOffset(std::string_view name, Vector2 offset);
};

struct MeshDraw {
    MeshId mesh;
    Matrix4 model;  // local to world
    RenderMaterial material;
};

// A polyline drawn as a camera-facing ribbon.
struct LineStrip {
    std::vector<Vector3> points;  // world space
    float width = 0.1f;           // metres
    Color color = Color::White();
};

struct Particle {
    Vector3 position;  // world space
    float size = 0.1f; // quad side, metres
    Color color = Color::White();
};

// Particles of one texture, drawn as camera-facing quads with alpha blending.
struct ParticleBatch {
    TextureId texture;
    std::vector<Particle> particles;
};

// A UI quad in screen pixels, y from the top. uv is in texture space (v up), so the rect's top
// edge samples uv.YMax().
struct UiQuad {
    RectF rect;
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};
    TextureId texture;
    Color color = Color::White();
    std::optional<RectF> clip;  // screen pixels; nothing outside it is drawn
};

// Everything one frame draws, filled by the game side and handed to a backend. The 3D scene comes
// first; the UI is drawn on top in the order given.
struct RenderFrame {
    RenderCamera camera;
    RenderLight light;
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    std::vector<MeshDraw> meshes;
    std::vector<LineStrip> lines;
    std::vector<ParticleBatch> particles;
    std::vector<UiQuad> ui;
    int textRuns = 0;  // AddText calls this frame

    // Empties the lists for the next frame, keeping their memory.
    void Clear();
    // Appends a laid-out text's glyphs as UI quads, its box's top-left at origin (pixels).
    void AddText(const TextLayout& text, Vector2 origin, const std::optional<RectF>& clip = std::nullopt);
};

}  // namespace engine
