#pragma once

#include "engine/core/SlottedList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureRegistry.h"
#include "engine/runtime/RuntimeService.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderBackend;
class Runtime;
class Window;
class GlRenderer;

// Gathers what the scene's cameras, renderers, lines and light show into a RenderFrame each
// frame and hands it to the backend: the window's GL renderer in play, nothing headless (where a
// screenshot opens an offscreen GL picture the first time it is asked for).
class RenderService : public RuntimeService {
public:
    // The screen of a headless run, until a window tells its size.
    static constexpr int HEADLESS_WIDTH = 1920;
    static constexpr int HEADLESS_HEIGHT = 1080;

    explicit RenderService(Runtime& runtime);
    ~RenderService() override;

    // The service of the running runtime, or null when none runs (components outlive it at shutdown).
    static RenderService* Current();

    MeshRegistry& Meshes() { return _meshes; }
    TextureRegistry& Textures() { return _textures; }
    // Made on first use: loading the fonts is the dearest part of starting a runtime.
    FontLibrary& Fonts();
    // A primitive by name or an OBJ file under content/, loaded once; no mesh (logged) when unknown.
    MeshId Mesh(const std::string& name);
    // Whether a mesh name is a built-in shape ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad").
    static bool IsPrimitive(std::string_view name);
    // A picture under content/, loaded once; the white default (logged) when it cannot be read.
    TextureId Texture(const std::string& path);

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // The backend frames are drawn with (owned by the caller); null draws nothing.
    void AttachBackend(RenderBackend* backend) { _backend = backend; }
    // Adds the quads drawn over the scene (the UI) to each frame.
    void SetOverlay(std::function<void(RenderFrame&)> overlay) { _overlay = std::move(overlay); }

    // Builds the frame of the scene as it stands now.
    const RenderFrame& BuildFrame();
    // Writes a PNG of the scene as it stands now; the reason when it cannot.
    std::string Screenshot(const std::string& path);

    Camera* MainCamera() const { return _cameras.empty() ? nullptr : _cameras.front(); }
    void AddCamera(Camera& camera) { _cameras.push_back(&camera); }
    void RemoveCamera(Camera& camera) { std::erase(_cameras, &camera); }
    void AddRenderer(MeshRenderer& renderer) { _renderers.Add(renderer); }
    void RemoveRenderer(MeshRenderer& renderer) { _renderers.Remove(renderer); }
    void AddLine(LineRenderer& line) { _lines.push_back(&line); }
    void RemoveLine(LineRenderer& line) { std::erase(_lines, &line); }
    void AddParticles(ParticleSystem& system) { _particleSystems.push_back(&system); }
    void RemoveParticles(ParticleSystem& system) { std::erase(_particleSystems, &system); }
    void AddLight(Light& light) { _lights.push_back(&light); }
    void RemoveLight(Light& light) { std::erase(_lights, &light); }

    void Render() override;

private:
    bool OpenOffscreenPicture(std::string& error);

    Runtime& _runtime;
    MeshRegistry _meshes;
    TextureRegistry _textures;
    std::unique_ptr<FontLibrary> _fonts;
    std::map<std::string, MeshId> _meshByName;
    std::map<std::string, TextureId> _textureByPath;
    int _screenWidth = HEADLESS_WIDTH;
    int _screenHeight = HEADLESS_HEIGHT;
    RenderBackend* _backend = nullptr;
    std::function<void(RenderFrame&)> _overlay;
    RenderFrame _frame;
    // Live components, in the order they were enabled.
    std::vector<Camera*> _cameras;
    SlottedList<MeshRenderer, &MeshRenderer::_renderSlot> _renderers;
    std::vector<LineRenderer*> _lines;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<Light*> _lights;
    // The headless picture: the renderer goes before its window.
    std::unique_ptr<Window> _offscreenWindow;
    std::unique_ptr<GlRenderer> _offscreenRenderer;
};

}  // namespace engine
