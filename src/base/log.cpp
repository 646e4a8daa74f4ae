/*
 * Formats a line on the calling thread, then passes it to a replaceable sink or to standard error.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>

#include "base/format.h"

namespace zorvic {
namespace {

std::mutex mutex;
// Never destroyed: a detached worker may log while the process exits.
auto& currentSink = *new std::function<void(const std::string&)>;

}  // namespace

void logMessage(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatTextV(pattern, arguments);
    va_end(arguments);

    // Held while the sink runs, which keeps lines whole and in turn. The sink must therefore not
    // call logMessage or setLogSink itself.
    const std::lock_guard lock(mutex);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace zorvic
