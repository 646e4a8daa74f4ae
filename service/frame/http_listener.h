// Speaks HTTP on a loopback port and hands each request to one function, on a thread of its own for each connection.
// With warmed_server.h, the only file that knows the HTTP library. Owned by the server.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "service/frame/message.h"

namespace zorvic::service {

class HttpListener {
public:
    /// Takes the port, 0 for any free one; throws `std::runtime_error` when it cannot.
    explicit HttpListener(int port);
    ~HttpListener();

    int port() const { return _port; }
    void start(std::function<Reply(const Request&)> respond);
    /// Returns when every request under way has been answered.
    void stop();

private:
    class Socket;

    std::unique_ptr<Socket> _socket;
    int _port;
    std::thread _acceptor;
};

}  // namespace zorvic::service
