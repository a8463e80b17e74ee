#pragma once

#include "engine/content/Asset.h"
#include "engine/content/NameTable.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/nav/NavAreaTable.h"
#include "engine/nav/NavBakeSettings.h"

#include "platform/core/Status.h"

#include <string>
#include <vector>

namespace engine {

class Runtime;

// A physics layer the project names.
struct LayerSetting {
    int _index = -1;
    std::string _name;
    static void Describe(TypeBuilder<LayerSetting>& t);
};

// A navigation area the project names, with its path cost.
struct AreaSetting {
    int _index = -1;
    std::string _name;
    float _cost = 1.0f;
    static void Describe(TypeBuilder<AreaSetting>& t);
};

// The game's own vocabulary for the engine: physics layer names, navigation agent types and
// area names. One file, read at start before any scene, so a new species or layer is content.
class ProjectSettings final : public Asset {
public:
    static constexpr const char* PATH = "defs/project_settings.json";

    // Loads the content's settings into a run; the loader's message when the file is missing or
    // refused (the run then keeps the engine's own entries).
    static platform::Status LoadInto(Runtime& runtime);

    void Validate(LoadContext& ctx) override;
    // Hands the layer names to physics, the agent types and areas to navigation.
    void ApplyTo(Runtime& runtime) const;

    static void Describe(TypeBuilder<ProjectSettings>& t);

private:
    NameTable LayerTable() const;
    NavAreaTable AreaTable() const;
    void ValidateLayers(LoadContext& ctx) const;
    void ValidateAgentTypes(LoadContext& ctx) const;
    void ValidateAreas(LoadContext& ctx) const;

    std::vector<LayerSetting> _layers;
    std::vector<NavAgentTypeSettings> _agentTypes;  // empty: the engine's default walker
    std::vector<AreaSetting> _areas;
};

}  // namespace engine
