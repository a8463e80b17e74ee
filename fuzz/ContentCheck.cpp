/*
 * Writes the given bytes into a scratch content folder and builds them with the engine's own
 * loaders, dropping the results. A scene goes straight into the scene file, a template is reached
 * through a fixed scene that refers to it, and a definition is loaded as an asset without a scene.
 */
#include "fuzz/ContentCheck.h"

#include "app/Registration.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/settings/ProjectSettings.h"
#include "fuzz/FuzzInput.h"

#include <string>

namespace fuzz {
namespace {

constexpr const char* SCENE = "fuzzed";
constexpr const char* INPUT = "fuzzed/input.json";
constexpr const char* TEMPLATE_SCENE =
    R"({"format": 1, "type": "Scene", "objects": [{"template": "fuzzed/input.json"}]})";

// Made on first use and shared by the checks. Its folder lies inside the scratch folder, so
// calling ClearScratch between checks would remove it and later writes would find no folder.
const FuzzContent& Content() {
    static const FuzzContent content;
    return content;
}

void CheckFuzzedScene() {
    app::RegisterAll();
    engine::RuntimeOptions options;
    options.contentRoot = Content().Root();
    engine::Runtime runtime(options);
    // The shipped layers, agent types and areas, as the game's own content check reads them first.
    (void)engine::ProjectSettings::LoadInto(runtime);
    (void)engine::CheckScene(runtime, SCENE);
}

}  // namespace

void CheckSceneFile(std::string_view bytes) {
    Content().Write(std::string("scenes/") + SCENE + ".json", bytes);
    CheckFuzzedScene();
}

void CheckTemplateFile(std::string_view bytes) {
    // Written again on each call, because CheckSceneFile uses the same scene file.
    Content().Write(std::string("scenes/") + SCENE + ".json", TEMPLATE_SCENE);
    Content().Write(INPUT, bytes);
    CheckFuzzedScene();
}

void CheckDefinitionFile(std::string_view bytes) {
    Content().Write(INPUT, bytes);
    app::RegisterAll();
    engine::AssetDatabase assets(Content().Root());
    (void)assets.Load(INPUT);
}

}  // namespace fuzz
