#pragma once

namespace engine {

// Every engine module's types and services; the services start in the order listed.
void RegisterEngine();

}  // namespace engine
