/*
 * Registers the project settings type with the content system under its name.
 */
#include "engine/settings/SettingsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "engine/settings/ProjectSettings.h"

namespace engine {

void RegisterSettings() { RegisterType<ProjectSettings>("ProjectSettings"); }

}  // namespace engine
