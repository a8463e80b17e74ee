#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeInstance.h"
#include "engine/content/TypeBuilder.h"

#include <array>

namespace engine {

constexpr size_t MAX_EVENT_ARGUMENTS = 3;

// Sends `eventName` with up to three arguments (the leading ones that are given) to the tree of
// `target`, or to its own tree when `target` is unbound; Success.
class SendEvent : public Action {
public:
    static void Describe(TypeBuilder<SendEvent>& t);

    TaskStatus OnUpdate() override;

private:
    SharedString _eventName;
    SharedGameObject _target;
    GenericVariable _argument1;
    GenericVariable _argument2;
    GenericVariable _argument3;
};

// Success once `eventName` has reached the tree since this task last finished with it; the
// event's arguments are stored, as they arrive, in the variables bound to `storedValue1..3`.
class HasReceivedEvent : public Conditional, public TreeEventListener {
public:
    static void Describe(TypeBuilder<HasReceivedEvent>& t);

    void OnAwake() override { Instance().AddListener(*this); }
    TaskStatus OnUpdate() override { return _received ? TaskStatus::Success : TaskStatus::Failure; }
    void OnEnd() override { _received = false; }
    void ReceiveEvent(std::string_view name, std::span<const std::any> arguments) override;

private:
    SharedString _eventName;
    GenericVariable _storedValue1;
    GenericVariable _storedValue2;
    GenericVariable _storedValue3;
    bool _received = false;
};

}  // namespace engine
