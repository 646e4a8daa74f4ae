/*
 * Signs out while the cookie jar is cleared at once, and checks that the request still carries the
 * old session cookie, since the service needs it to know which session to end.
 */
#include "account/sign_in/sign_out.h"

#include "engine/net/cookie_jar.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using SignOutThreads = CoreTest;

TEST_F(SignOutThreads, TheServiceLearnsWhichSessionToEndThoughTheCookiesGoAtOnce) {
    // The reply tries to set a cookie after the clearing; the empty jar at the end shows that it
    // was not kept.
    server.on("/signin", [](const auto&) { return LoopbackServer::Reply{"", 200, {{"Set-Cookie", "late=1"}}}; });
    java.handle("clearCookies", [](const Java::Arguments&) {
        CookieJar::clear();
        return Java::Value();
    });
    CookieJar::restore("127.0.0.1\tFALSE\t/\tFALSE\t0\tsession\tabc\n");
    signIn(7);
    EXPECT_CALL(app, resetFeatures);
    EXPECT_CALL(app, rebuildScreens);

    signOutAndRestart();
    settle();
    EXPECT_FALSE(isSignedIn());
    EXPECT_EQ(java.calls("logout").size(), 3u);
    EXPECT_EQ(server.requests("/signin").at(0).header("cookie"), "session=abc");
    EXPECT_EQ(CookieJar::save(), "");
}

}  // namespace
}  // namespace zorvic
