/*
 * Registers the render components and the material type under the string names given here, and
 * RenderService as a runtime service. A new render type needs its own call in RegisterRender to be
 * registered with them.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterRender() {
    RegisterType<Camera>("Camera");
    RegisterType<Light>("Light");
    RegisterType<LineRenderer>("LineRenderer");
    RegisterType<Material>("Material");
    RegisterType<MeshRenderer>("MeshRenderer");
    RegisterType<ParticleSystem>("ParticleSystem");
    RegisterService<RenderService>();
}

}  // namespace engine
