/*
 * Registers the asset type that files select with "Template" as their type, and the database
 * service loading them.
 */
#include "engine/content/ContentRegistration.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterContent() {
    RegisterType<Template>("Template");
    RegisterService<AssetDatabase>();
}

}  // namespace engine
