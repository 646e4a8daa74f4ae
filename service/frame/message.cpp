/*
 * Builds requests from a target and a body, and replies from JSON, bytes, markup or files. `page`,
 * `file` and `redirect` start from `bytes`, and `error` from the JSON constructor. A file reply
 * carries only the path: the content is read when the listener sends it.
 */
#include "service/frame/message.h"

#include <algorithm>
#include <filesystem>

namespace zorvic::service {
namespace {

std::string contentTypeOf(const std::filesystem::path& file) {
    static const Fields kTypes = {
        {".jpg", "image/jpeg"}, {".png", "image/png"}, {".mp3", "audio/mpeg"},        {".wav", "audio/wav"},
        {".mp4", "video/mp4"},  {".xml", "text/xml"},  {".json", "application/json"},
    };
    // The suffix is compared as written, so ".JPG" gets the fallback type.
    const auto type = kTypes.find(file.extension().string());
    return type == kTypes.end() ? "application/octet-stream" : type->second;
}

}  // namespace

Request Request::make(std::string method, std::string_view target, std::string body) {
    Request request;
    request.method = std::move(method);
    // For "/api/server.php?a=1" the path is "/api/server.php" and the query "a=1"; without a "?"
    // the whole target is the path.
    const size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string_view::npos) parseForm(target.substr(question + 1), request.fields);
    // The app names no content type, so the first character tells a JSON body from a form.
    if (!body.starts_with('{') && !body.starts_with('[')) parseForm(body, request.fields);
    // Moved last, because the checks and `parseForm` above still read it.
    request.body = std::move(body);
    return request;
}

Reply::Reply(const Value& json) : body(json.toJson()) {}
Reply::Reply(Object json) : Reply(Value(std::move(json))) {}
Reply::Reply(Array json) : Reply(Value(std::move(json))) {}

Reply Reply::bytes(std::string body, std::string contentType) {
    Reply reply(Value{});
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

Reply Reply::page(std::string_view title, std::string_view html) {
    const std::string heading = htmlEscaped(title);
    return bytes("<!doctype html><meta charset=utf-8><meta name=viewport content='width=device-width'><title>" +
                     heading + "</title><body style='font:18px/1.5 sans-serif;color:#2c3e50;max-width:32em;" +
                     "margin:3em auto;padding:0 1em'><h1>" + heading + "</h1>" + std::string(html),
                 "text/html; charset=utf-8");
}

Reply Reply::file(const std::string& folder, std::string_view relativePath) {
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::path root = fs::canonical(folder, failure);
    // Resolved first, so that neither ".." nor a link leads out of the folder.
    const fs::path file = failure ? fs::path() : fs::canonical(root / relativePath, failure);
    // `mismatch` compares whole path components: with the root "/srv/media", the file
    // "/srv/media2/a.jpg" fails at "media2" although its text starts alike. An absolute
    // `relativePath` replaces the root in the join, so it has to pass the same test. Folders and
    // missing files get the same 404.
    if (failure || std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end() ||
        !fs::is_regular_file(file, failure)) {
        return error(kNotFound, "no such file");
    }
    Reply reply = bytes({}, contentTypeOf(file));
    reply.filePath = file.string();
    return reply;
}

Reply Reply::redirect(std::string location) {
    Reply reply = bytes({}, "text/plain");
    reply.status = kFound;
    reply.headers["Location"] = std::move(location);
    return reply;
}

Reply Reply::error(HttpStatus status, std::string_view message) {
    Reply reply = Object{{"error", message}};
    reply.status = status;
    return reply;
}

}  // namespace zorvic::service
