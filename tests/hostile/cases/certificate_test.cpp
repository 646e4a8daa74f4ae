/*
 * Checks, with real TLS handshakes on this machine, which server certificates the app lets pass.
 * Certificates makes key and certificate files, Impostor serves one pair and counts greetings and
 * requests, and a fixture compares those counts with what an attempt reports. CertificateCheck
 * runs every kind of certificate against every path through HttpClient, with the test's own
 * authority trusted. UnverifiedCertificate shows a self-signed one to the connectivity probe and
 * to the player. A refusal needs both a greeting and no request.
 */
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "account/feedback/network_request.h"
#include "core/api/api_request.h"
#include "engine/storage/paths.h"
#include "hosts/common/fetch_now.h"
#include "hosts/common/subprocess.h"
#include "hosts/desktop/mpv_player.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

constexpr const char* kHost = "127.0.0.1";
// The host's name in a certificate.
constexpr const char* kHostName = "IP:127.0.0.1";

// Keys and certificates made with the openssl command: an authority, and servers' certificates that it signs or not.
class Certificates {
public:
    struct Pair {
        std::string certificate;
        std::string key;
    };

    const std::string& authority() const { return _authority.certificate; }

    Pair selfSigned() {
        return make("self-signed", {"-x509", "-subj", std::string("/CN=") + kHost, "-addext",
                                    std::string("subjectAltName=") + kHostName});
    }

    // For the names of subjectAltName, valid from now for that many days; expired, for a negative number.
    Pair signedFor(const std::string& names, int days) {
        const std::string name = "signed-" + std::to_string(_signed++);
        // Without -x509, make() leaves a signing request in pair.certificate. It is moved to
        // signed-0.csr, say, to free that path for the certificate.
        const Pair pair = make(name, {"-subj", "/CN=server", "-addext", "subjectAltName=" + names});
        const std::string request = _folder.path() + name + ".csr";
        std::filesystem::rename(pair.certificate, request);
        // Without -copy_extensions, openssl would drop the request's subjectAltName, and even the
        // valid certificate would name no host. With -1 day the end lies a day before now.
        EXPECT_TRUE(captureOutput({"openssl", "x509", "-req", "-in", request, "-CA", _authority.certificate, "-CAkey",
                                   _authority.key, "-days", std::to_string(days), "-copy_extensions", "copyall", "-out",
                                   pair.certificate}));
        return pair;
    }

private:
    // A new key, with a self-signed certificate for -x509 and a request for one otherwise.
    Pair make(const std::string& name, const std::vector<std::string>& options) {
        Pair pair{_folder.path() + name + ".pem", _folder.path() + name + ".key"};
        std::vector<std::string> command = {
            "openssl", "req",     "-newkey", "ec",   "-pkeyopt",      "ec_paramgen_curve:P-256",
            "-noenc",  "-keyout", pair.key,  "-out", pair.certificate};
        // Puts the options right after `openssl req`, so that they belong to that subcommand.
        command.insert(command.begin() + 2, options.begin(), options.end());
        if (!captureOutput(command)) ADD_FAILURE() << "openssl cannot make " << name;
        return pair;
    }

    // Must stay above _authority, whose initializer calls make() and so needs the folder.
    TempDir _folder;
    Pair _authority = make("authority", {"-x509", "-subj", "/CN=Test authority", "-days", "2"});
    int _signed = 0;
};

// An https server that answers every request, with the certificate that it is given.
class Impostor {
public:
    explicit Impostor(const Certificates::Pair& pair) : _server(pair.certificate.c_str(), pair.key.c_str()) {
        // Called at the client's hello, before the certificate is shown, so it also counts the
        // handshakes that the client then breaks off. OpenSSL takes a plain function pointer,
        // hence no captures and the counter passed as an argument.
        const auto countGreeting = [](SSL*, int*, void* count) {
            ++*static_cast<std::atomic<int>*>(count);
            return SSL_CLIENT_HELLO_SUCCESS;
        };
        SSL_CTX_set_client_hello_cb(_server.ssl_context(), countGreeting, &greetings);
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            // Reached only after a finished handshake, by a client that has accepted the
            // certificate.
            ++requests;
            response.set_content("{}", "application/json");
        };
        _server.Get(".*", answer).Post(".*", answer);
        _port = _server.bind_to_any_port(kHost);
        // The port is bound before the thread starts, so url() is right at once. The wait below
        // keeps the destructor from stopping a server that does not listen yet.
        _acceptor = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~Impostor() {
        _server.stop();
        _acceptor.join();
    }

    std::string url() const { return std::string("https://") + kHost + ":" + std::to_string(_port) + "/file"; }

    bool servesOneWhoTrusts(const std::string& certificate) {
        httplib::SSLClient client(kHost, _port);
        client.set_ca_cert_path(certificate.c_str());
        client.set_connection_timeout(std::chrono::minutes(1));
        client.set_read_timeout(std::chrono::minutes(1));
        return static_cast<bool>(client.Get("/file"));
    }

    std::atomic<int> greetings = 0;
    std::atomic<int> requests = 0;

private:
    httplib::SSLServer _server;
    int _port = 0;
    std::thread _acceptor;
};

using Attempt = std::function<bool(const std::string& url)>;

// A way of the app that reaches a server through the HTTP client's checks; the attempt is true when the server was
// heard.
struct Path {
    const char* name;
    bool followsRedirects;
    Attempt attempt;
};

// What the server shows. Only a certificate that is current, for this host and signed by a trusted authority
// lets the client on.
struct Shown {
    const char* name;
    bool accepted;
    // A function and not a pair, since the files can be made only once a fixture has its
    // Certificates.
    Certificates::Pair (*make)(Certificates&);
};

// Each refused row breaks one condition and keeps the others: Expired names this host and has the
// authority's signature, but ran out a day ago.
const Shown kShown[] = {
    {"Valid", true, [](Certificates& made) { return made.signedFor(kHostName, 2); }},
    {"SelfSigned", false, [](Certificates& made) { return made.selfSigned(); }},
    {"Expired", false, [](Certificates& made) { return made.signedFor(kHostName, -1); }},
    {"ForAnotherHost", false, [](Certificates& made) { return made.signedFor("DNS:elsewhere.example", 2); }},
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.name;
}

void PrintTo(const Path& path, std::ostream* out) {
    *out << path.name;
}

class CertificateCheck : public CoreTest, public testing::WithParamInterface<std::tuple<Shown, Path>> {
public:
    static std::vector<Path> paths();

protected:
    CertificateCheck() {
        HttpClient::trustAuthorities(certificates.authority());
        server.on("/moved", [this](const auto&) {
            return LoopbackServer::Reply{"", 302, {{"Location", impostor.url()}}};
        });
        signIn(15);
    }

    // The impostor would wait for the connection that the client keeps open.
    ~CertificateCheck() override {
        // This body runs before the members are destroyed, so the connection is closed by the time
        // ~Impostor() joins its thread.
        HttpClient::shutdown();
        HttpClient::trustAuthorities("");
    }

    // A refusal must come from the handshake, and not from an unreachable server.
    void expectOutcome(const std::string& url) {
        const auto& [shown, path] = GetParam();
        // A test may call this twice, so the counts of the first URL must not pass for those of
        // the second.
        impostor.greetings = impostor.requests = 0;
        EXPECT_EQ(path.attempt(url), shown.accepted) << url;
        // Catches a client that reports a refusal but has sent its request all the same.
        EXPECT_EQ(impostor.requests > 0, shown.accepted) << url;
        // An accepted connection may be used again, with no new greeting.
        if (!shown.accepted) {
            EXPECT_GT(impostor.greetings, 0) << url;
        }
    }

    // Declared before impostor, whose initializer makes its pair with it.
    Certificates certificates;
    Impostor impostor{std::get<Shown>(GetParam()).make(certificates)};
};

std::vector<Path> CertificateCheck::paths() {
    return {
        {"Requests", true,
         [](const std::string& url) {
             bool answered = false;
             fetchJson(ApiRequest::toUrl(url), [&](Json) { answered = true; });
             settle();
             return answered;
         }},
        {"Downloads", true,
         [](const std::string& url) {
             const std::string file = Paths::writable() + "file";
             // A file left by the direct attempt would make the redirected one look successful.
             files::remove(file);
             HttpRequestProgress::getInstance()->sendRequest({url, "file"});
             settle();
             cancelDownloads();
             return files::exists(file);
         }},
        {"FeedbackUpload", false,
         [](const std::string& url) {
             // Starts true, so that a refused row passes only when the callback reports the
             // failure, and not when it never comes.
             bool sent = true;
             NetworkRequest::postFile({url, "email", "text"}, "", false, [&](bool outcome) { sent = outcome; });
             settle();
             return sent;
         }},
    };
}

TEST_P(CertificateCheck, OnlyAValidOneIsAccepted) {
    expectOutcome(impostor.url());
    if (std::get<Path>(GetParam()).followsRedirects) expectOutcome(server.url("/moved"));
}

// Four certificates and three paths give 12 tests, with names such as ExpiredByDownloads.
INSTANTIATE_TEST_SUITE_P(Each, CertificateCheck,
                         testing::Combine(testing::ValuesIn(kShown), testing::ValuesIn(CertificateCheck::paths())),
                         [](const auto& info) {
                             return std::string(std::get<Shown>(info.param).name) + "By" +
                                    std::get<Path>(info.param).name;
                         });

// The probe and the player have checks of their own, with the system's authorities.
class UnverifiedCertificate : public CoreTest {
protected:
    UnverifiedCertificate() {
        server.on("/moved", [this](const auto&) {
            return LoopbackServer::Reply{"", 302, {{"Location", impostor.url()}}};
        });
    }

    void expectRefusalAlsoAfterRedirect(const Attempt& succeeds) {
        for (const std::string& url : {impostor.url(), server.url("/moved")}) {
            impostor.greetings = 0;
            EXPECT_FALSE(succeeds(url)) << url;
            EXPECT_GT(impostor.greetings, 0) << url;
            // Not reset between the two URLs, so it covers all attempts of the test so far.
            EXPECT_EQ(impostor.requests, 0) << url;
        }
    }

    // Comes after the test body, so its own request does not disturb the count of zero there. It
    // shows that the server does answer once its certificate is trusted, so the refusals were due
    // to the certificate.
    void TearDown() override { EXPECT_TRUE(impostor.servesOneWhoTrusts(selfSigned.certificate)); }

    Certificates certificates;
    const Certificates::Pair selfSigned = certificates.selfSigned();
    Impostor impostor{selfSigned};
};

TEST_F(UnverifiedCertificate, IsRefusedByTheConnectivityProbe) {
    expectRefusalAlsoAfterRedirect([](const std::string& url) { return fetchNow(url, 60).has_value(); });
}

TEST_F(UnverifiedCertificate, IsRefusedByTheDesktopPlayer) {
    expectRefusalAlsoAfterRedirect([](const std::string& url) {
        bool failed = false;
        MpvPlayer player(false, [] { return true; });
        // Set before load(), so that an early error is not missed; |= keeps an error when other
        // events follow.
        player.onEvent = [&](MediaPlayer::Event event) { failed |= event == MediaPlayer::Event::Error; };
        player.load(url);
        settleUntil([] { return !MpvPlayer::pollAll(); });
        return !failed;
    });
}

}  // namespace
}  // namespace zorvic
