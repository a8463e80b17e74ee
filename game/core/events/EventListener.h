#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Component.h"

namespace game {

// A component that listens to a channel while it is enabled and answers with its wired response.
template <class Self, class Channel, class... P>
class EventListener : public engine::Component {
public:
    Channel* Event = nullptr;
    engine::WiredEvent<P...> Response;

    void OnEventRaised(P... payload) { Response.Invoke(payload...); }

    void OnEnable() override {
        if (Event) Event->RegisterListener(static_cast<Self*>(this));
    }
    void OnDisable() override {
        if (Event) Event->UnRegisterListener(static_cast<Self*>(this));
    }

    static void Describe(engine::TypeBuilder<Self>& t) {
        t.Field("Event", &EventListener::Event).Field("Response", &EventListener::Response);
    }
};

}  // namespace game
