/*
 * Looks layer names up in the running service's table, or in a built-in one when there is no
 * service, so the same name can resolve differently once a service exists.
 */
#include "engine/physics/Layers.h"

#include "engine/content/NameTable.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::Layers {
namespace {

// Each layer index needs a slot in the name table, so the two sizes must change together.
static_assert(NameTable::SLOTS == physics::LAYER_COUNT);

// Outside a run only the engine's own layer has a name.
const NameTable& Current() {
    // Static because a reference to it is returned.
    static const NameTable builtIn = BuiltIn();
    const PhysicsService* service = PhysicsService::Find();
    return service ? service->LayerNames() : builtIn;
}

}  // namespace

int Count() { return physics::LAYER_COUNT; }

int NameToLayer(std::string_view name) { return Current().IndexOf(name); }

std::string_view LayerToName(int layer) { return Current().NameOf(layer); }

NameTable BuiltIn() {
    NameTable table;
    table.Define("Default", DEFAULT);
    return table;
}

}  // namespace engine::Layers
