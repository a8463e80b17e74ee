/*
 * Checks the project's layer, agent type and area entries and hands them to the physics and
 * navigation services. Validate reports bad entries through the LoadContext, setting the entry's
 * position first so that a message can point at it. LoadInto fetches the asset and calls ApplyTo,
 * which builds the layer and area tables afresh from the same starting tables the validation used.
 * Entries are therefore judged against what those tables already hold as well as against each
 * other.
 */
#include "engine/settings/ProjectSettings.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsService.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Entry("_layers", 2) gives "_layers[2]", counting from 0.
std::string Entry(const char* field, size_t index) { return std::string(field) + "[" + std::to_string(index) + "]"; }

// The finite test turns away infinity, which would pass the comparison alone; NaN fails either
// way.
bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }
bool NonNegative(float value) { return std::isfinite(value) && value >= 0.0f; }

// The first value of an agent type the navigation bake cannot use, or null.
const char* BadAgentValue(const NavAgentTypeSettings& type) {
    // The checks run in order and stop at the first bad value: a radius of 0.5 with a height of 0
    // returns "_height", whatever follows.
    if (!Positive(type.radius)) return "_radius";
    if (!Positive(type.height)) return "_height";
    if (!NonNegative(type.maxClimb)) return "_maxClimb";
    // A slope of 90 passes; 0 and 90.5 do not.
    if (!Positive(type.maxSlope) || type.maxSlope > 90.0f) return "_maxSlope";
    if (!Positive(type.cellSize)) return "_cellSize";
    if (!Positive(type.cellHeight)) return "_cellHeight";
    if (type.tileSize <= 0) return "_tileSize";
    if (!NonNegative(type.maxEdgeError)) return "_maxEdgeError";
    if (!NonNegative(type.snapDistance)) return "_snapDistance";
    return nullptr;
}

}  // namespace

void LayerSetting::Describe(TypeBuilder<LayerSetting>& t) {
    t.Field("_index", &LayerSetting::_index).Field("_name", &LayerSetting::_name);
}

void AreaSetting::Describe(TypeBuilder<AreaSetting>& t) {
    t.Field("_index", &AreaSetting::_index).Field("_name", &AreaSetting::_name).Field("_cost", &AreaSetting::_cost);
}

platform::Status ProjectSettings::LoadInto(Runtime& runtime) {
    const platform::Result<ProjectSettings*> settings = runtime.Service<AssetDatabase>()->Load<ProjectSettings>(PATH);
    // Returns before ApplyTo, so a failed load hands nothing to the services.
    if (!settings) return settings.GetStatus();
    (*settings)->ApplyTo(runtime);
    return platform::Status::Ok();
}

void ProjectSettings::Validate(LoadContext& ctx) {
    ValidateLayers(ctx);
    ValidateAgentTypes(ctx);
    ValidateAreas(ctx);
    ctx.SetField("");
}

void ProjectSettings::ValidateLayers(LoadContext& ctx) const {
    // Starting from the built-in layers makes a clash with one of them count as a duplicate too.
    NameTable table = Layers::BuiltIn();
    for (size_t i = 0; i < _layers.size(); ++i) {
        const LayerSetting& layer = _layers[i];
        ctx.SetField(Entry("_layers", i));
        if (layer._index <= Layers::DEFAULT || layer._index >= Layers::Count()) {
            ctx.Fail("layer " + std::to_string(layer._index) + " is not one the project names (1 to " +
                     std::to_string(Layers::Count() - 1) + ")");
        }
        // Must come before Define, which would itself mark the index as taken.
        if (table.IsDefined(layer._index)) ctx.Fail("layer " + std::to_string(layer._index) + " is named twice");
        if (!table.Define(layer._name, layer._index)) {
            ctx.Fail("the layer name \"" + layer._name + "\" is empty or already names another layer");
        }
    }
}

void ProjectSettings::ValidateAgentTypes(LoadContext& ctx) const {
    for (size_t i = 0; i < _agentTypes.size(); ++i) {
        const NavAgentTypeSettings& type = _agentTypes[i];
        ctx.SetField(Entry("_agentTypes", i));
        if (type.name.empty()) ctx.Fail("an agent type needs a name");
        const auto first = std::find_if(_agentTypes.begin(), _agentTypes.end(),
                                        [&](const NavAgentTypeSettings& other) { return other.name == type.name; });
        // The search finds the earliest entry with this name, so only later ones are refused: for
        // A, B, A, entry 0 finds itself and passes, while entry 2 finds entry 0 and fails.
        if (first != _agentTypes.begin() + static_cast<std::ptrdiff_t>(i)) {
            ctx.Fail("the agent type \"" + type.name + "\" is listed twice");
        }
        if (const char* bad = BadAgentValue(type)) {
            ctx.Fail(std::string("the agent type \"") + type.name + "\" has an unusable " + bad);
        }
    }
}

void ProjectSettings::ValidateAreas(LoadContext& ctx) const {
    NavAreaTable table;
    for (size_t i = 0; i < _areas.size(); ++i) {
        const AreaSetting& area = _areas[i];
        ctx.SetField(Entry("_areas", i));
        if (area._index < NavAreaTable::BUILT_IN_COUNT || area._index >= NAV_MAX_AREAS) {
            ctx.Fail("area " + std::to_string(area._index) + " is not one the project names (" +
                     std::to_string(NavAreaTable::BUILT_IN_COUNT) + " to " + std::to_string(NAV_MAX_AREAS - 1) + ")");
        }
        if (table.IsDefined(area._index)) ctx.Fail("area " + std::to_string(area._index) + " is named twice");
        // A cost of 0 is accepted; a negative, infinite or NaN one is not.
        if (!NonNegative(area._cost)) ctx.Fail("the area \"" + area._name + "\" has a negative or unusable cost");
        if (!table.Define(area._name, area._index, area._cost)) {
            ctx.Fail("the area name \"" + area._name + "\" is empty or already names another area");
        }
    }
}

NameTable ProjectSettings::LayerTable() const {
    NameTable table = Layers::BuiltIn();
    // Define's result is dropped here, since ValidateLayers is what reports an empty or repeated
    // name.
    for (const LayerSetting& layer : _layers) table.Define(layer._name, layer._index);
    return table;
}

NavAreaTable ProjectSettings::AreaTable() const {
    NavAreaTable table;
    for (const AreaSetting& area : _areas) table.Define(area._name, area._index, area._cost);
    return table;
}

void ProjectSettings::ApplyTo(Runtime& runtime) const {
    // A service the runtime lacks is skipped, and the other still gets its settings.
    if (auto* physics = runtime.Service<PhysicsService>()) physics->SetLayerNames(LayerTable());
    if (auto* navigation = runtime.Service<NavigationService>()) {
        // An empty list becomes one default-constructed agent type, so navigation is not handed an
        // empty list.
        navigation->SetAgentTypes(_agentTypes.empty() ? std::vector<NavAgentTypeSettings>{NavAgentTypeSettings{}}
                                                      : _agentTypes);
        navigation->SetAreas(AreaTable());
    }
}

void ProjectSettings::Describe(TypeBuilder<ProjectSettings>& t) {
    // Validation passes these same names to Entry, so renaming a field means changing both places.
    t.Field("_layers", &ProjectSettings::_layers)
        .Field("_agentTypes", &ProjectSettings::_agentTypes)
        .Field("_areas", &ProjectSettings::_areas);
}

}  // namespace engine
