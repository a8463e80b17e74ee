/*
 * Draws a RenderFrame with OpenGL: meshes first, then lines and particles as quads turned to the
 * camera, then the UI on top. Draw clears, resets the GL state and calls the three Impl passes in
 * that order; world sprites are tested against the depth the meshes left. The sprite passes fill a
 * vertex buffer and a list of ranges, upload, and let DrawRanges issue the calls. A current GL
 * context is needed from construction on. ReadPixels and Screenshot use the size stored by the
 * last Draw.
 */
#include "engine/render/GlRenderer.h"

#include "engine/render/MeshRegistry.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlSpriteBuffer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

bool IsGles() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version != nullptr && std::strncmp(version, "OpenGL ES", 9) == 0;
}

// The inverse transpose of the model's 3x3, so normals stay normal under non-uniform scale.
void NormalMatrix(const Matrix4& model, float out[9]) {
    const Matrix4 inverse = model.Inverse();
    for (int col = 0; col < 3; ++col) {
        // At is read with its indices swapped, which does the transpose. A model stretched by 2
        // along x scales normals by 0.5 there, keeping them at right angles to the surface.
        for (int row = 0; row < 3; ++row) out[col * 3 + row] = inverse.At(col, row);
    }
}

// Measures to the model's origin, held in the translation elements m[12] to m[14]; the square is
// enough for ordering and saves a root.
float DistanceSquared(const Matrix4& model, Vector3 point) {
    return (Vector3{model.m[12], model.m[13], model.m[14]} - point).SqrMagnitude();
}

// A run of sprite vertices drawn with one texture (and, for the UI, one clip).
struct SpriteRange {
    TextureId texture;
    std::optional<RectF> clip;
    GLint first = 0;
    GLint count = 0;
};

void Extend(std::vector<SpriteRange>& ranges, TextureId texture, const std::optional<RectF>& clip, GLint first,
            GLint count) {
    // Merges with the last range only, so draw order is kept: UI quads with textures A, A, B, A
    // and no clip give ranges of 12, 6 and 6 vertices. The new vertices must directly follow that
    // range's own, since just the count grows.
    if (!ranges.empty() && ranges.back().texture == texture && ranges.back().clip == clip) {
        ranges.back().count += count;
    } else {
        ranges.push_back({texture, clip, first, count});
    }
}

}  // namespace

struct GlRenderer::Impl {
    Impl(const MeshRegistry& meshes, const TextureRegistry& textures)
        : gles(IsGles()),
          meshProgram(GlShaders::MESH_VERTEX, GlShaders::MESH_FRAGMENT, gles),
          spriteProgram(GlShaders::SPRITE_VERTEX, GlShaders::SPRITE_FRAGMENT, gles),
          meshCache(meshes),
          textureCache(textures) {}

    void DrawMeshes(const RenderFrame& frame, const Matrix4& viewProjection);
    void DrawMesh(const MeshDraw& draw);
    void DrawWorldSprites(const RenderFrame& frame, const Matrix4& viewProjection);
    void DrawUi(const RenderFrame& frame);
    void DrawRanges(const GlSpriteBuffer& buffer, const std::vector<SpriteRange>& ranges);

    // Must stay declared before the programs: members are initialised in declaration order and
    // both programs read it.
    bool gles;
    GlProgram meshProgram;
    GlProgram spriteProgram;
    GlMeshCache meshCache;
    GlTextureCache textureCache;
    GlSpriteBuffer worldSprites;
    GlSpriteBuffer uiSprites;
    // Points into the frame's mesh list, so the entries are valid only while that frame lives;
    // DrawMeshes clears it before use.
    std::vector<const MeshDraw*> blended;
    // Shared by the world and UI passes, which each clear it first.
    std::vector<SpriteRange> ranges;
    int width = 0;
    int height = 0;
};

void GlRenderer::Impl::DrawMeshes(const RenderFrame& frame, const Matrix4& viewProjection) {
    meshProgram.Use();
    glUniformMatrix4fv(meshProgram.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    const Vector3 direction = frame.light.direction.Normalized();
    const Color light = frame.light.color;
    const float intensity = frame.light.intensity;
    glUniform3f(meshProgram.Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(meshProgram.Uniform("uLightColor"), light.r * intensity, light.g * intensity, light.b * intensity);
    glUniform3f(meshProgram.Uniform("uAmbient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
    glUniform1i(meshProgram.Uniform("uBaseMap"), 0);
    glActiveTexture(GL_TEXTURE0);

    blended.clear();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const MeshDraw& draw : frame.meshes) {
        // The base colour's alpha alone decides; a texture's own alpha doesn't make a mesh
        // blended.
        if (draw.material.baseColor.a < 1.0f) blended.push_back(&draw);
        else DrawMesh(draw);
    }
    // See-through meshes last, far to near, without writing depth.
    const Vector3 eye = frame.camera.position;
    std::sort(blended.begin(), blended.end(), [eye](const MeshDraw* a, const MeshDraw* b) {
        return DistanceSquared(a->model, eye) > DistanceSquared(b->model, eye);
    });
    glEnable(GL_BLEND);
    // Depth testing stays on, so opaque meshes still hide these; not writing depth keeps them from
    // hiding one another.
    glDepthMask(GL_FALSE);
    for (const MeshDraw* draw : blended) DrawMesh(*draw);
    glDepthMask(GL_TRUE);
}

void GlRenderer::Impl::DrawMesh(const MeshDraw& draw) {
    const GlMeshCache::Mesh* mesh = meshCache.Get(draw.mesh);
    if (mesh == nullptr) return;
    float normalMatrix[9];
    NormalMatrix(draw.model, normalMatrix);
    const RenderMaterial& material = draw.material;
    glUniformMatrix4fv(meshProgram.Uniform("uModel"), 1, GL_FALSE, draw.model.m);
    glUniformMatrix3fv(meshProgram.Uniform("uNormalMatrix"), 1, GL_FALSE, normalMatrix);
    glUniform4f(meshProgram.Uniform("uBaseColor"), material.baseColor.r, material.baseColor.g, material.baseColor.b,
                material.baseColor.a);
    glUniform2f(meshProgram.Uniform("uBaseMapOffset"), material.baseMapOffset.x, material.baseMapOffset.y);
    glUniform3f(meshProgram.Uniform("uEmission"), material.emissionColor.r, material.emissionColor.g,
                material.emissionColor.b);
    glBindTexture(GL_TEXTURE_2D, textureCache.Get(material.baseMap));
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::Impl::DrawWorldSprites(const RenderFrame& frame, const Matrix4& viewProjection) {
    worldSprites.Clear();
    ranges.clear();
    const Vector3 eye = frame.camera.position;
    for (const LineStrip& line : frame.lines) {
        const GLint first = worldSprites.Size();
        for (size_t i = 1; i < line.points.size(); ++i) {
            const Vector3 a = line.points[i - 1];
            const Vector3 b = line.points[i];
            // At right angles to both the segment and the line from its middle to the eye, so the
            // ribbon turns its flat side to the camera. A width of 0.2 gives a side of length 0.1,
            // added on one edge and subtracted on the other.
            const Vector3 side =
                Vector3::Cross(b - a, eye - (a + b) * 0.5f).Normalized() * (line.width * 0.5f);
            worldSprites.AddQuad({a - side, {0, 0}, line.color}, {a + side, {0, 1}, line.color},
                                 {b + side, {1, 1}, line.color}, {b - side, {1, 0}, line.color});
        }
        Extend(ranges, TextureRegistry::WHITE, std::nullopt, first, worldSprites.Size() - first);
    }
    const Vector3 right = frame.camera.rotation * Vector3::Right();
    const Vector3 up = frame.camera.rotation * Vector3::Up();
    for (const ParticleBatch& batch : frame.particles) {
        const GLint first = worldSprites.Size();
        for (const Particle& p : batch.particles) {
            const Vector3 r = right * (p.size * 0.5f);
            const Vector3 u = up * (p.size * 0.5f);
            const Vector3 c = p.position;
            worldSprites.AddQuad({c - r - u, {0, 0}, p.color}, {c - r + u, {0, 1}, p.color},
                                 {c + r + u, {1, 1}, p.color}, {c + r - u, {1, 0}, p.color});
        }
        Extend(ranges, batch.texture, std::nullopt, first, worldSprites.Size() - first);
    }
    if (worldSprites.Size() == 0) return;
    spriteProgram.Use();
    glUniformMatrix4fv(spriteProgram.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glEnable(GL_BLEND);
    // With culling off the winding of the quads doesn't matter. Depth is tested but not written,
    // so meshes hide sprites while sprites don't hide each other.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    worldSprites.Upload();
    DrawRanges(worldSprites, ranges);
    glDepthMask(GL_TRUE);
}

void GlRenderer::Impl::DrawUi(const RenderFrame& frame) {
    uiSprites.Clear();
    ranges.clear();
    for (const UiQuad& quad : frame.ui) {
        const RectF& r = quad.rect;
        const RectF& uv = quad.uv;
        const Color c = quad.color;
        const GLint first = uiSprites.Size();
        // Screen y runs down while v runs up: the rect's bottom edge, YMax(), takes uv.y and its
        // top edge takes uv.YMax().
        uiSprites.AddQuad({{r.x, r.YMax(), 0}, {uv.x, uv.y}, c}, {{r.x, r.y, 0}, {uv.x, uv.YMax()}, c},
                          {{r.XMax(), r.y, 0}, {uv.XMax(), uv.YMax()}, c}, {{r.XMax(), r.YMax(), 0}, {uv.XMax(), uv.y}, c});
        Extend(ranges, quad.texture, quad.clip, first, 6);
    }
    if (ranges.empty()) return;
    // Passing height as the bottom and 0 as the top puts y = 0 at the upper edge, matching the
    // y-down rects.
    const Matrix4 screen = Matrix4::Orthographic(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f,
                                                 -1.0f, 1.0f);
    spriteProgram.Use();
    glUniformMatrix4fv(spriteProgram.Uniform("uViewProjection"), 1, GL_FALSE, screen.m);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    uiSprites.Upload();
    DrawRanges(uiSprites, ranges);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Impl::DrawRanges(const GlSpriteBuffer& buffer, const std::vector<SpriteRange>& list) {
    glUniform1i(spriteProgram.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const SpriteRange& range : list) {
        if (range.clip) {
            // GL counts scissor rows from the bottom.
            const RectF& clip = *range.clip;
            glEnable(GL_SCISSOR_TEST);
            // With a height of 600, a clip at y 50 that is 100 high has YMax 150 and starts at row
            // 450. Negative sizes are raised to 0, since glScissor rejects them with an error.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(height - clip.YMax()),
                      static_cast<GLsizei>(std::max(0.0f, clip.width)), static_cast<GLsizei>(std::max(0.0f, clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, textureCache.Get(range.texture));
        buffer.Draw(range.first, range.count);
    }
}

GlRenderer::GlRenderer(const MeshRegistry& meshes, const TextureRegistry& textures)
    : _impl(std::make_unique<Impl>(meshes, textures)) {
    if (!IsValid()) platform::Log::Error("GL renderer has no shaders; frames will only be cleared");
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::IsValid() const { return _impl->meshProgram.IsValid() && _impl->spriteProgram.IsValid(); }

void GlRenderer::Draw(const RenderFrame& frame) {
    Impl& gl = *_impl;
    // Kept at 1 or more even for an empty viewport, so a width of 0 tells Screenshot that no frame
    // was drawn yet.
    gl.width = std::max(1, frame.camera.viewportWidth);
    gl.height = std::max(1, frame.camera.viewportHeight);
    glViewport(0, 0, gl.width, gl.height);
    // glClear obeys the scissor box and the depth mask, so both are reset first or parts of the
    // old frame would remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color clear = frame.camera.background;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!IsValid()) return;

    // Set anew for each frame because DrawUi leaves depth testing and culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our fronts wind clockwise
    // Colour blends by alpha; the framebuffer's own alpha only grows, so a screenshot stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Matrix4 viewProjection = frame.camera.ProjectionMatrix() * frame.camera.ViewMatrix();
    gl.DrawMeshes(frame, viewProjection);
    gl.DrawWorldSprites(frame, viewProjection);
    gl.DrawUi(frame);
    glBindVertexArray(0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        platform::Log::Warning("GL error " + std::to_string(error) + " while drawing a frame");
    }
}

Bitmap GlRenderer::ReadPixels() const {
    Bitmap bitmap{_impl->width, _impl->height, {}};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    // Rows without padding, to match the buffer size: at width 3 a row is 12 bytes, which an
    // alignment of 8 would pad to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL returns the bottom row first.
    bitmap.FlipRows();
    return bitmap;
}

bool GlRenderer::Screenshot(const std::string& path) {
    if (_impl->width == 0) return false;
    return ReadPixels().WritePng(path);
}

std::string GlRenderer::Version() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Building a std::string from null is undefined, so a failed query gives an empty one.
    return version != nullptr ? version : "";
}

}  // namespace engine
