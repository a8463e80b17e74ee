/*
 * Checks an address and hands it to a replaceable handler. Open() runs IsAllowed() before the
 * handler, so a custom handler sees the same accepted addresses as the system one. The system
 * handler passes the address to ProcessLauncher as a single argument, and its success means the
 * opener started, not that a page was shown.
 */
#include "platform/services/UrlOpener.h"

#include "platform/log/Log.h"
#include "platform/services/ProcessLauncher.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> ALLOWED_SCHEMES = {"https", "http", "market"};

bool IsSchemeCharacter(char c) {
    // The cast matters: passing a negative char to isalnum is undefined.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

bool IsAllowedScheme(std::string_view scheme) {
    if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) return false;
    if (!std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter)) return false;
    // Lowered before an exact match, so "HTTPS" passes and "httpsx" does not.
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return std::find(ALLOWED_SCHEMES.begin(), ALLOWED_SCHEMES.end(), lower) != ALLOWED_SCHEMES.end();
}

// Printable ASCII only: no control characters, no spaces, no raw bytes of other encodings.
bool IsPrintableAscii(char c) { return c > ' ' && c < 0x7f; }

}  // namespace

UrlOpener::UrlOpener() : UrlOpener(SystemOpener()) {}

UrlOpener::UrlOpener(Handler handler) : _handler(std::move(handler)) {}

bool UrlOpener::IsAllowed(std::string_view url) {
    const std::size_t colon = url.find(':');
    // The first colon ends the scheme, so a port such as ":8080" later on does no harm. "https:"
    // alone is refused.
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    return IsAllowedScheme(url.substr(0, colon)) && std::all_of(url.begin(), url.end(), IsPrintableAscii);
}

Status UrlOpener::Open(std::string_view url) const {
    if (!IsAllowed(url)) {
        // The address is kept out of this message, as a refused one may hold control characters or
        // raw bytes.
        Log::Warning("Refused to open an address that is not an allowed web or store page");
        return Status::Failure("address refused");
    }
    // Calling an empty std::function would throw, so it becomes an ordinary failure.
    if (!_handler) return Status::Failure("no way to open addresses");
    Status opened = _handler(std::string(url));
    if (!opened) Log::Warning("Could not open " + std::string(url) + ": " + opened.Message());
    return opened;
}

UrlOpener::Handler UrlOpener::SystemOpener(std::vector<std::string> command) {
    return [command = std::move(command)](const std::string& url) {
        // Copied on each call so the handler can be used again without earlier addresses piling
        // up.
        std::vector<std::string> argv = command;
        argv.push_back(url);
        return ProcessLauncher::LaunchDetached(argv);
    };
}

}  // namespace platform
