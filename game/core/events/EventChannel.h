#pragma once

#include "engine/content/Asset.h"

#include <algorithm>
#include <vector>

namespace game {

// A shared channel asset: raisers call Raise, and every listener registered while enabled
// receives the payload, the last registered first.
template <class Listener, class... P>
class EventChannel : public engine::Asset {
public:
    void Raise(P... payload) {
        // Positions are read anew each step: a listener may unregister itself (or others) from
        // inside its response, and positions past the end are skipped. Listeners registered
        // during the walk are appended behind it and wait for the next raise.
        for (size_t k = _listeners.size(); k-- > 0;) {
            if (k < _listeners.size()) _listeners[k]->OnEventRaised(payload...);
        }
    }

    void RegisterListener(Listener* listener) { _listeners.push_back(listener); }

    // Removes the first occurrence; nothing happens when it is absent.
    void UnRegisterListener(Listener* listener) {
        const auto it = std::find(_listeners.begin(), _listeners.end(), listener);
        if (it != _listeners.end()) _listeners.erase(it);
    }

    size_t ListenerCount() const { return _listeners.size(); }

private:
    std::vector<Listener*> _listeners;
};

}  // namespace game
