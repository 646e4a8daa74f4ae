#pragma once

#include "support/loopback_server.h"

namespace zorvic {

// What a file server answers: all of the content, or the rest of it that a Range header asks for.
inline LoopbackServer::Reply rangedReply(const LoopbackServer::Request& request, const std::string& content) {
    const std::string range = request.header("range");
    if (range.empty()) return {content};
    const size_t from = std::stoul(range.substr(range.find('=') + 1));
    const std::string size = std::to_string(content.size());
    if (from >= content.size()) return {"", 416, {{"Content-Range", "bytes */" + size}}};
    const std::string span = std::to_string(from) + "-" + std::to_string(content.size() - 1);
    return {content.substr(from), 206, {{"Content-Range", "bytes " + span + "/" + size}}};
}

// No stretch of it repeats, so bytes in the wrong place show.
inline std::string numbersUpTo(int last) {
    std::string text;
    for (int number = 0; number <= last; ++number) text += std::to_string(number) + " ";
    return text;
}

}  // namespace zorvic
