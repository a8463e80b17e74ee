/*
 * Gives nodes their path, their surroundings and one-time warnings. Owner goes through Tree, and
 * Tree through the instance, while time and randomness come from the global Runtime.
 */
#include "engine/bt/Node.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/TreeInstance.h"
#include "engine/runtime/Runtime.h"
#include "platform/log/Log.h"

namespace engine {

const char* StatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Inactive: return "inactive";
        case TaskStatus::Failure: return "failure";
        case TaskStatus::Success: return "success";
        case TaskStatus::Running: return "running";
    }
    return "inactive";
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _label : _label;
}

GameObject& Node::Owner() const { return Tree().Owner(); }

// Needs an instance with a component; the one Validate builds has none.
BehaviorTree& Node::Tree() const { return *_instance->TreeComponent(); }

float Node::DeltaTime() const { return Runtime::Get().GetTime().DeltaTime(); }

double Node::Now() const { return Runtime::Get().GetTime().TimeSinceStart(); }

Random& Node::GetRandom() const { return Runtime::Get().GetRandom(); }

void Node::WarnOnce(std::string_view why) {
    // One flag covers the whole node, so a second, different reason is not logged either.
    if (_warned) return;
    _warned = true;
    std::string where = _instance->Asset().Path() + ": " + Path();
    // The owner's path is added only when there is a component.
    if (const BehaviorTree* tree = _instance->TreeComponent()) where = tree->Owner().Path() + ": " + where;
    platform::Log::Warning(where + ": " + std::string(why));
}

TaskStatus Node::FailOnce(std::string_view why) {
    WarnOnce(why);
    return TaskStatus::Failure;
}

}  // namespace engine
