/*
 * Turns the live scene into a RenderFrame and gets it drawn. BuildFrame collects from the
 * components on the service's lists, and Render or Screenshot passes the result to a backend. Mesh
 * and Texture turn content names into registry ids and remember the answers, so they can be called
 * while a frame is built.
 */
#include "engine/render/RenderService.h"

#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Window.h"
#include "platform/log/Log.h"

#include <array>
#include <filesystem>

namespace engine {
namespace {

constexpr std::array<std::pair<const char*, PrimitiveType>, 6> PRIMITIVES = {{
    {"Box", PrimitiveType::Box},
    {"Sphere", PrimitiveType::Sphere},
    {"Capsule", PrimitiveType::Capsule},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
}};

}  // namespace

RenderService::RenderService(Runtime& runtime) : _runtime(runtime) {}

RenderService* RenderService::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Service<RenderService>() : nullptr;
}

FontLibrary& RenderService::Fonts() {
    if (!_fonts) _fonts = std::make_unique<FontLibrary>(_textures);
    return *_fonts;
}

// Defined here because unique_ptr needs Window and GlRenderer as complete types to delete them,
// and the header only declares them.
RenderService::~RenderService() {
    _offscreenRenderer.reset();
    _offscreenWindow.reset();
}

bool RenderService::IsPrimitive(std::string_view name) {
    return std::any_of(PRIMITIVES.begin(), PRIMITIVES.end(),
                       [name](const auto& primitive) { return name == primitive.first; });
}

MeshId RenderService::Mesh(const std::string& name) {
    if (const auto it = _meshByName.find(name); it != _meshByName.end()) return it->second;
    MeshId id;
    // Built-in names are tried first, so a content file named exactly like one, such as Box, is
    // not reached.
    for (const auto& [primitive, type] : PRIMITIVES) {
        if (name == primitive) id = _meshes.Primitive(type);
    }
    if (!id.IsValid()) {
        const platform::Result<MeshId> loaded =
            _meshes.Load((std::filesystem::path(_runtime.Options().contentRoot) / name).string());
        if (!loaded) platform::Log::Warning("Mesh " + name + " cannot be drawn: " + loaded.Message());
        id = loaded.ValueOr(MeshId{});
    }
    // A failed load is remembered too, as no mesh, so a missing file is warned about once and not
    // read again at the next lookup.
    _meshByName.emplace(name, id);
    return id;
}

TextureId RenderService::Texture(const std::string& path) {
    if (const auto it = _textureByPath.find(path); it != _textureByPath.end()) return it->second;
    std::string error;
    const TextureId id = _textures.Load((std::filesystem::path(_runtime.Options().contentRoot) / path).string(), error);
    if (!error.empty()) platform::Log::Warning("Picture " + path + " cannot be read: " + error);
    // The registry does not remember a failed path, so this entry is what keeps a broken picture
    // from being tried and logged at each lookup.
    _textureByPath.emplace(path, id);
    return id;
}

void RenderService::SetScreenSize(int width, int height) {
    _screenWidth = width;
    _screenHeight = height;
}

const RenderFrame& RenderService::BuildFrame() {
    _frame.Clear();
    // Clear leaves the camera in place, so with no camera in the scene the last one stays. The
    // viewport comes from the screen size in either case.
    if (const Camera* camera = MainCamera()) _frame.camera = camera->ToRenderCamera();
    _frame.camera.viewportWidth = _screenWidth;
    _frame.camera.viewportHeight = _screenHeight;
    if (!_lights.empty()) _frame.light = _lights.front()->ToRenderLight();
    _renderers.ForEach([&](MeshRenderer& renderer) {
        if (auto draw = renderer.MakeDraw(*this)) _frame.meshes.push_back(*draw);
    });
    for (const LineRenderer* line : _lines) _frame.lines.push_back(line->MakeStrip());
    for (const ParticleSystem* system : _particleSystems) {
        if (system->ParticleCount() > 0) _frame.particles.push_back(system->MakeBatch(*this));
    }
    // Runs last, so the overlay finds the camera and the scene already filled in.
    if (_overlay) _overlay(_frame);
    return _frame;
}

void RenderService::Render() {
    // Headless runs build no frame unless a picture is asked for.
    if (_backend) _backend->Draw(BuildFrame());
}

bool RenderService::OpenOffscreenPicture(std::string& error) {
    if (!_offscreenWindow) {
        // The window is kept even when it has no GL, so later calls fail straight away and do not
        // open another.
        _offscreenWindow = std::make_unique<Window>(WindowSettings{WindowMode::Offscreen, _screenWidth, _screenHeight});
        if (_offscreenWindow->HasGl()) _offscreenRenderer = std::make_unique<GlRenderer>(_meshes, _textures);
    }
    if (_offscreenRenderer && _offscreenRenderer->IsValid()) return true;
    error = "no offscreen picture: " + _offscreenWindow->Error();
    return false;
}

std::string RenderService::Screenshot(const std::string& path) {
    RenderBackend* target = _backend;
    std::string error;
    if (!target) {
        if (!OpenOffscreenPicture(error)) return error;
        target = _offscreenRenderer.get();
    }
    target->Draw(BuildFrame());
    if (!target->Screenshot(path)) return "cannot write " + path;
    // Only the service's own offscreen window is presented here; with an attached backend that is
    // left to its window. It comes after the write because a backend's Screenshot has to run
    // before the frame is presented.
    if (!_backend) _offscreenWindow->Present();
    return {};
}

}  // namespace engine

