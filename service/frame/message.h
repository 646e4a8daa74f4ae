// Requests and replies as plain values, free of the HTTP library.
#pragma once

#include <functional>
#include <string>

#include "service/frame/text.h"
#include "service/frame/value.h"

namespace zorvic::service {

enum HttpStatus {
    kOk = 200,
    kPartialContent = 206,
    kFound = 302,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kMethodNotAllowed = 405,
    kRangeNotSatisfiable = 416,
    kServerError = 500,
};

struct Request {
    /// From a target such as "/api/server.php?a=1" and, for a POST, its body.
    static Request make(std::string method, std::string_view target, std::string body = {});

    std::string method;
    std::string path;
    /// The decoded fields of the query, then of the form or multipart body.
    Fields fields;
    Fields cookies;
    std::string body;
    std::string clientAddress;
    /// The Range header, for the log; the listener is what honours it.
    std::string range;
};

struct Reply {
    /// A handler may simply return an `Object`, an `Array` or a `Value`.
    Reply(const Value& json);
    Reply(Object json);
    Reply(Array json);

    static Reply bytes(std::string body, std::string contentType);
    /// A small web page; `html` is trusted markup, `title` plain text.
    static Reply page(std::string_view title, std::string_view html);
    /// The file at `relativePath` inside `folder`; 404 when it is missing or lies outside.
    static Reply file(const std::string& folder, std::string_view relativePath);
    static Reply redirect(std::string location);
    /// `{"error": message}` with that status.
    static Reply error(HttpStatus status, std::string_view message);

    HttpStatus status = kOk;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    /// When set, this file is streamed in place of `body`.
    std::string filePath;
    Fields headers;
    /// Announces the whole length, sends half and hangs up.
    bool cutShort = false;
    /// Called when half of the body has been sent; the rest waits for it.
    std::function<void()> halfWay;
};

/// Thrown by a handler to end its request with an error reply; its changes to the database are undone.
struct Refusal {
    HttpStatus status;
    std::string message;
};

}  // namespace zorvic::service
