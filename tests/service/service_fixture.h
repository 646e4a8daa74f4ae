// A fresh site with every feature, and devices that talk to it without HTTP.
#pragma once

#include <gtest/gtest.h>

#include "base/text/encryption.h"
#include "service/frame/site.h"
#include "service/routes/features.h"

namespace zorvic::service {

/// A credential field as the app sends it.
inline std::string sealed(const std::string& text) {
    return percentEncoded(ZorvicStringUtils::getBase64Encrypted(text));
}

/// One installation of the app, with its cookies.
class Device {
public:
    explicit Device(Site& site) : _site(site) {}

    /// A POST when there is a body.
    Reply send(const std::string& target, const std::string& body = {}) {
        Request request = Request::make(body.empty() ? "GET" : "POST", target, body);
        request.cookies = _cookies;
        Reply reply = _site.handle(request);
        if (const auto cookie = reply.headers.find("Set-Cookie"); cookie != reply.headers.end()) {
            _cookies.clear();
            parseForm(split(cookie->second, ';').front(), _cookies);
        }
        return reply;
    }

    /// The reply's JSON; any status but 200 fails the test.
    Value json(const std::string& target, const std::string& body = {}) {
        const Reply reply = send(target, body);
        EXPECT_EQ(reply.status, kOk) << target << ": " << reply.body;
        return Value::parse(reply.body).value_or(Value());
    }

    Value signIn(const std::string& email, const std::string& password = "demo", const std::string& language = "ru") {
        return json("/api/auth.php?email=" + sealed(email) + "&password=" + sealed(password) +
                    "&selected_language=" + language);
    }

    Value userInfo() { return json("/api/battle/get_user_info.php"); }

private:
    Site& _site;
    Fields _cookies;
};

class ServiceTest : public testing::Test {
protected:
    ServiceTest() { addFeatures(site); }

    Device signedIn(const std::string& email) {
        Device device(site);
        EXPECT_TRUE(device.signIn(email)["user"].isObject());
        return device;
    }

    /// With no base address, the links in replies can be sent as they are.
    Site site{{.testing = true, .printLetters = false}, ""};
    Device guest{site};
};

}  // namespace zorvic::service
