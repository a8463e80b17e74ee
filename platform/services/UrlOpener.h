#pragma once

#include "platform/core/Status.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens web and store pages. Only https, http and market addresses without control characters,
// spaces or non-ASCII bytes pass; the rest are refused before anything starts. By default the
// system opener is started directly with the URL as one argument; tests install a handler instead.
class UrlOpener {
public:
    using Handler = std::function<Status(const std::string& url)>;

    // Opens with the system opener (xdg-open).
    UrlOpener();
    explicit UrlOpener(Handler handler);

    // Replaces what opens an accepted URL.
    void SetHandler(Handler handler) { _handler = std::move(handler); }
    // Opens `url` when it is allowed; a refusal or an opener that cannot start is a failure.
    Status Open(std::string_view url) const;

    // Whether `url` has an allowed scheme (case ignored), something after it, and only printable ASCII.
    static bool IsAllowed(std::string_view url);
    // A handler starting `command` with the URL appended as its last argument.
    static Handler SystemOpener(std::vector<std::string> command = {"xdg-open"});

private:
    Handler _handler;
};

}  // namespace platform
