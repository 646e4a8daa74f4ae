// An HTTP server of the library that has served one request in memory on the thread that made it, before any of its
// own threads start. Header only, so that the tests' loopback server shares it without the rest of the service.
#pragma once

#include <httplib.h>

#include <string_view>

namespace zorvic::service {

class WarmedServer : public httplib::Server {
protected:
    // The library makes its static tables (of methods, of ranges) at their first use, behind guards that the thread
    // sanitizer cannot see, since the library is not instrumented. Made here, they come before every thread that reads
    // them.
    WarmedServer() {
        Request request;
        bool closed = false;
        process_request(request, true, closed, [](httplib::Request&) {});
    }

private:
    class Request : public httplib::Stream {
    public:
        bool is_readable() const override { return true; }
        bool is_writable() const override { return true; }
        ssize_t read(char* bytes, size_t size) override {
            const size_t count = kText.copy(bytes, size, _read);
            _read += count;
            return static_cast<ssize_t>(count);
        }
        ssize_t write(const char*, size_t size) override { return static_cast<ssize_t>(size); }
        void get_remote_ip_and_port(std::string& ip, int& port) const override { get_local_ip_and_port(ip, port); }
        void get_local_ip_and_port(std::string& ip, int& port) const override {
            ip = "127.0.0.1";
            port = 0;
        }
        socket_t socket() const override { return INVALID_SOCKET; }

    private:
        static constexpr std::string_view kText = "GET / HTTP/1.1\r\nRange: bytes=0-0\r\n\r\n";
        size_t _read = 0;
    };
};

}  // namespace zorvic::service
