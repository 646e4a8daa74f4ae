#include <httplib.h>

#include <thread>

#include "account/feedback/network_request.h"
#include "core/api/api_request.h"
#include "hosts/common/fetch_now.h"
#include "hosts/common/subprocess.h"
#include "hosts/desktop/mpv_player.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

constexpr const char* kHost = "127.0.0.1";

// An https server whose certificate is right in all but that nobody has vouched for it.
class Impostor {
public:
    Impostor() {
        EXPECT_TRUE(captureOutput({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                   "-noenc", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                   "-keyout", _key, "-out", _certificate}));
        _server.emplace(_certificate.c_str(), _key.c_str());
        const auto countGreeting = [](SSL*, int*, void* count) {
            ++*static_cast<std::atomic<int>*>(count);
            return SSL_CLIENT_HELLO_SUCCESS;
        };
        SSL_CTX_set_client_hello_cb(_server->ssl_context(), countGreeting, &greetings);
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content("{}", "application/json");
        };
        _server->Get(".*", answer).Post(".*", answer);
        _port = _server->bind_to_any_port(kHost);
        _acceptor = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~Impostor() {
        _server->stop();
        _acceptor.join();
    }

    std::string url() const { return std::string("https://") + kHost + ":" + std::to_string(_port) + "/file"; }

    bool servesOneWhoTrustsIt() const {
        httplib::SSLClient client(kHost, _port);
        client.set_ca_cert_path(_certificate.c_str());
        client.set_connection_timeout(std::chrono::minutes(1));
        client.set_read_timeout(std::chrono::minutes(1));
        return static_cast<bool>(client.Get("/file"));
    }

    std::atomic<int> greetings = 0;
    std::atomic<int> requests = 0;

private:
    TempDir _folder;
    const std::string _key = _folder.path() + "key.pem";
    const std::string _certificate = _folder.path() + "certificate.pem";
    std::optional<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _acceptor;
};

class UnverifiedCertificate : public CoreTest {
protected:
    UnverifiedCertificate() {
        server.on("/moved", [this](const auto&) {
            return LoopbackServer::Reply{"", 302, {{"Location", impostor.url()}}};
        });
    }

    // The client must get as far as the handshake, and no further.
    void expectRefusal(const std::string& url, const std::function<bool(const std::string&)>& succeeds) {
        impostor.greetings = 0;
        EXPECT_FALSE(succeeds(url)) << url;
        EXPECT_GT(impostor.greetings, 0) << url;
        EXPECT_EQ(impostor.requests, 0) << url;
    }

    void expectRefusalAlsoAfterRedirect(const std::function<bool(const std::string&)>& succeeds) {
        expectRefusal(impostor.url(), succeeds);
        expectRefusal(server.url("/moved"), succeeds);
    }

    void TearDown() override { EXPECT_TRUE(impostor.servesOneWhoTrustsIt()); }

    Impostor impostor;
};

TEST_F(UnverifiedCertificate, IsRefusedByRequests) {
    expectRefusalAlsoAfterRedirect([](const std::string& url) {
        bool answered = false;
        fetchJson(ApiRequest::toUrl(url), [&](Json) { answered = true; });
        settle();
        return answered;
    });
}

TEST_F(UnverifiedCertificate, IsRefusedByDownloads) {
    signIn(15);
    expectRefusalAlsoAfterRedirect([this](const std::string& url) {
        HttpRequestProgress::getInstance()->sendRequest({url, "file"});
        settle();
        cancelDownloads();
        return files::exists(writable.path() + "file");
    });
}

TEST_F(UnverifiedCertificate, IsRefusedByTheFeedbackUpload) {
    expectRefusal(impostor.url(), [](const std::string& url) {
        bool sent = true;
        NetworkRequest::postFile({url, "email", "text"}, "", false, [&](bool outcome) { sent = outcome; });
        settle();
        return sent;
    });
}

TEST_F(UnverifiedCertificate, IsRefusedByTheConnectivityProbe) {
    expectRefusalAlsoAfterRedirect([](const std::string& url) { return fetchNow(url, 60).has_value(); });
}

TEST_F(UnverifiedCertificate, IsRefusedByTheDesktopPlayer) {
    expectRefusalAlsoAfterRedirect([](const std::string& url) {
        bool failed = false;
        MpvPlayer player(false, [] { return true; });
        player.onEvent = [&](MediaPlayer::Event event) { failed |= event == MediaPlayer::Event::Error; };
        player.load(url);
        settleUntil([] { return !MpvPlayer::pollAll(); });
        return !failed;
    });
}

}  // namespace
}  // namespace zorvic
