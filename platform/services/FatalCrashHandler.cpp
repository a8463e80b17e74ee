#include "platform/services/FatalCrashHandler.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <typeinfo>
#include <unistd.h>
#include <cxxabi.h>

namespace platform {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t PATH_CAPACITY = 4096;
constexpr size_t LINE_CAPACITY = 256;

// Filled before any crash can happen, read by the handler: no allocation once it runs.
char g_crashLogPath[PATH_CAPACITY] = {};
std::terminate_handler g_previousTerminate = nullptr;
bool g_installed = false;

// A line built in a fixed buffer with nothing but copies: safe inside a signal handler.
class LineBuffer {
public:
    void Append(const char* text) {
        while (*text && _length + 1 < LINE_CAPACITY) _text[_length++] = *text++;
        _text[_length] = '\0';
    }
    void AppendNumber(long long value, int width = 1) {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0 && count < 23);
        while (count < width && count < 23) digits[count++] = '0';
        if (negative) Append("-");
        char text[24];
        for (int i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
        text[count] = '\0';
        Append(text);
    }
    const char* Text() const { return _text; }
    size_t Length() const { return _length; }

private:
    char _text[LINE_CAPACITY] = {};
    size_t _length = 0;
};

// "YYYY-MM-DDTHH:MM:SSZ" from seconds since 1970, by arithmetic alone (days to civil date).
void AppendUtcTime(LineBuffer& line, long long unixSeconds) {
    long long days = unixSeconds / 86400;
    long long secondsOfDay = unixSeconds % 86400;
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    line.AppendNumber(year, 4);
    line.Append("-");
    line.AppendNumber(month, 2);
    line.Append("-");
    line.AppendNumber(day, 2);
    line.Append("T");
    line.AppendNumber(secondsOfDay / 3600, 2);
    line.Append(":");
    line.AppendNumber(secondsOfDay / 60 % 60, 2);
    line.Append(":");
    line.AppendNumber(secondsOfDay % 60, 2);
    line.Append("Z");
}

const char* SignalName(int signalNumber) {
    switch (signalNumber) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGABRT: return "SIGABRT (aborted)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        default: return "an unknown signal";
    }
}

void BuildLine(LineBuffer& line, long long unixSeconds, const char* what, const char* detail) {
    AppendUtcTime(line, unixSeconds);
    line.Append(" fatal: ");
    line.Append(what);
    line.Append(detail);
    line.Append("\n");
}

// open, write and close are async-signal-safe; a failed write has nowhere to be reported.
void WriteToCrashLog(const LineBuffer& line) {
    if (g_crashLogPath[0] == '\0') return;
    const int fd = ::open(g_crashLogPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t written = 0;
    while (written < line.Length()) {
        const ssize_t count = ::write(fd, line.Text() + written, line.Length() - written);
        if (count <= 0) break;
        written += static_cast<size_t>(count);
    }
    ::close(fd);
}

extern "C" void OnFatalSignal(int signalNumber) {
    LineBuffer line;
    BuildLine(line, static_cast<long long>(std::time(nullptr)), "signal ", SignalName(signalNumber));
    WriteToCrashLog(line);
    // The default action ends the game as the signal would have without us (a core dump, the
    // exit status), and a second fault inside this handler cannot loop.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Only the exception's type: its message may carry a path or a name of the player's.
void OnTerminate() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    int status = 0;
    // Not a signal handler: the demangled name may be allocated (and is never freed: we end here).
    const char* name = type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr;
    if (type && (status != 0 || !name)) name = type->name();
    LineBuffer line;
    const char* what = type ? "uncaught exception " : "terminate without an exception";
    BuildLine(line, static_cast<long long>(std::time(nullptr)), what, name ? name : "");
    WriteToCrashLog(line);
    // The abort that follows is this crash, already written, not a second one.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace

void FatalCrashHandler::Install(const std::filesystem::path& file) {
    const std::string path = file.string();
    if (path.size() >= PATH_CAPACITY) return;
    std::memcpy(g_crashLogPath, path.c_str(), path.size() + 1);
    if (g_installed) return;
    g_installed = true;
    for (const int signalNumber : FATAL_SIGNALS) std::signal(signalNumber, OnFatalSignal);
    g_previousTerminate = std::set_terminate(OnTerminate);
}

void FatalCrashHandler::Uninstall() {
    if (!g_installed) return;
    g_installed = false;
    for (const int signalNumber : FATAL_SIGNALS) std::signal(signalNumber, SIG_DFL);
    std::set_terminate(g_previousTerminate);
    g_crashLogPath[0] = '\0';
}

std::string FatalCrashHandler::LineForSignal(int signalNumber, long long unixSeconds) {
    LineBuffer line;
    BuildLine(line, unixSeconds, "signal ", SignalName(signalNumber));
    return line.Text();
}

}  // namespace platform
