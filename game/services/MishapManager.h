#pragma once

#include "engine/object/Component.h"

namespace game {

// Crash reporting's start-up. The manager itself holds nothing; its controller brings the
// crash-reporting service up when the game starts.
class MishapManager : public engine::Component {
public:
    class MishapController;
};

// Checks the cloud services' dependencies once at start and, when they are all there, brings
// crash reporting up; otherwise the game runs on without it.
class MishapManager::MishapController : public engine::Component {
public:
    static constexpr const char* DEPENDENCY_ERROR = "Could not resolve all Cloudkeep dependencies: ";

    void Start() override;
};

}  // namespace game
