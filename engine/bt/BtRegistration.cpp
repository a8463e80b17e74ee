/*
 * Fills the registries that tree files are read against. The names given here are the ones files
 * write under "type": ReadVariables looks up the variable kinds, ReadNode the node types. It
 * therefore has to run before a tree is loaded, and changing a name makes files that use the old
 * one fail to load.
 */
#include "engine/bt/BtRegistration.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/RegisterVariableType.h"
#include "engine/bt/SharedTypes.h"
#include "engine/bt/composites/Composite.h"
#include "engine/bt/decorators/Decorator.h"
#include "engine/bt/tasks/EventTasks.h"
#include "engine/bt/tasks/NavMovement.h"
#include "engine/bt/tasks/VariableTasks.h"
#include "engine/bt/tasks/Wait.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

void RegisterBehaviourTrees() {
    RegisterVariableType<bool>("SharedBool");
    RegisterVariableType<int>("SharedInt");
    RegisterVariableType<float>("SharedFloat");
    RegisterVariableType<std::string>("SharedString");
    RegisterVariableType<Vector3>("SharedVector3");
    RegisterVariableType<Quaternion>("SharedQuaternion");
    // Object references, transforms and callbacks are not constants a tree file can hold, so these
    // kinds get no read function. ReadVariables accepts them without a "value" and refuses them
    // with one; the list follows its element type.
    RegisterVariableType<Ref<GameObject>>("SharedGameObject");
    RegisterVariableType<TransformRef>("SharedTransform");
    RegisterVariableType<std::vector<Ref<GameObject>>>("SharedGameObjectList");
    RegisterVariableType<TreeCallback>("SharedCallback");
    RegisterType<BehaviorTree>("BehaviorTree");
    RegisterType<BehaviorTreeAsset>("BehaviorTreeAsset");
    RegisterType<Sequence>("Sequence");
    RegisterType<Selector>("Selector");
    RegisterType<RandomSequence>("RandomSequence");
    RegisterType<RandomSelector>("RandomSelector");
    RegisterType<Parallel>("Parallel");
    RegisterType<ParallelSelector>("ParallelSelector");
    RegisterType<Inverter>("Inverter");
    RegisterType<ReturnSuccess>("ReturnSuccess");
    RegisterType<ReturnFailure>("ReturnFailure");
    RegisterType<Repeater>("Repeater");
    RegisterType<UntilSuccess>("UntilSuccess");
    RegisterType<UntilFailure>("UntilFailure");
    RegisterType<Cooldown>("Cooldown");
    RegisterType<ConditionalEvaluator>("ConditionalEvaluator");
    // ReadNode recognises this type by its C++ class, not by the name, and then expects a "tree"
    // key instead of child nodes.
    RegisterType<Subtree>("Subtree");
    RegisterType<SendEvent>("SendEvent");
    RegisterType<HasReceivedEvent>("HasReceivedEvent");
    RegisterType<MovementTask>("MovementTask");
    RegisterType<NavMovement>("NavMovement");
    RegisterType<NavGroupMovement>("NavGroupMovement");
    RegisterType<SetVariable>("SetVariable");
    RegisterType<CompareVariable>("CompareVariable");
    RegisterType<Wait>("Wait");
    RegisterType<UnpausedWait>("UnpausedWait");
    RegisterType<Idle>("Idle");
    RegisterType<LogMessage>("LogMessage");
}

}  // namespace engine
