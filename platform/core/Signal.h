#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback list. Handlers may subscribe or unsubscribe while it is raised:
// a handler removed during a raise is not called, one added is called from the next raise on.
template <class... Args>
class Signal {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the token (never 0) removes it again.
    Token Subscribe(Handler handler) {
        const Token token = ++_lastToken;
        _handlers.push_back({token, std::move(handler)});
        return token;
    }

    // Removes a handler; an unknown or spent token is ignored.
    void Unsubscribe(Token token) {
        std::erase_if(_handlers, [token](const Entry& entry) { return entry.token == token; });
    }

    bool HasSubscribers() const { return !_handlers.empty(); }

    // Calls every handler in subscription order.
    void Raise(Args... args) const {
        std::vector<Token> tokens;
        tokens.reserve(_handlers.size());
        for (const Entry& entry : _handlers) tokens.push_back(entry.token);
        for (const Token token : tokens) {
            const auto found = std::find_if(_handlers.begin(), _handlers.end(),
                                            [token](const Entry& entry) { return entry.token == token; });
            if (found == _handlers.end()) continue;
            const Handler handler = found->handler;  // a copy: the handler may unsubscribe itself
            handler(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };

    std::vector<Entry> _handlers;
    Token _lastToken = 0;
};

}  // namespace platform
