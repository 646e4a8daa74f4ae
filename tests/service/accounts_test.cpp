/*
 * Drives the account endpoints over the test site: password sign-in, registration, confirmation
 * and reminder letters, social sign-in, language and deletion of a profile. The requests mostly
 * come from the fixture's guest device, whose session carries over from one line to the next, so
 * the order of the steps within a test matters. A fresh Device stands for somebody without that
 * session. Links are taken from the site's list of letters, and the clock is moved through the
 * site to reach fixed or expired times.
 */
#include "build_settings.h"
#include "service/frame/crypto.h"
#include "service/service_fixture.h"

namespace zorvic::service {
namespace {

class Accounts : public ServiceTest {
protected:
    Value registerAs(const std::string& email, const std::string& word = ZORVIC_REGISTRATION_WORD) {
        return guest.json("/api/auth.php?email=" + sealed(email) + "&captcha=" + word);
    }

    // The signature covers the token as it is sent, still percent-encoded, so a service that
    // decoded it before hashing would refuse it. The address is hashed in plain form although it
    // travels sealed. An empty address is left out of the request and adds nothing to the hash.
    Value signInWithVk(const std::string& id, const std::string& email, const std::string& salt = ZORVIC_SOCIAL_SALT) {
        const std::string token = "a%2Fb%20c";
        return guest.json("/api/auth.php?network=vk&access_token=" + token + "&soc_user_id=" + id +
                          (email.empty() ? "" : "&email=" + sealed(email)) +
                          "&sig=" + md5Hex(token + id + email + salt));
    }

    // Takes the newest letter, so at least one must have been sent before.
    std::string lastLink() { return guest.json("/test/letters").elements().back()["link"].text(); }
};

TEST_F(Accounts, OnlyTheRightPasswordOpensASessionAndSigningOutEndsIt) {
    EXPECT_TRUE(guest.signIn("demo@example.com", "Demo")["error_code"].isText());
    EXPECT_TRUE(guest.signIn("nobody@example.com")["error_code"].isText());
    EXPECT_EQ(guest.send("/api/auth.php?email=demo@example.com&password=demo").status, kBadRequest);
    // The failed attempts above must not have left a session behind.
    EXPECT_TRUE(guest.json("/api/battle/get_user_info.php?user_id=101")["id"].isNull());

    EXPECT_EQ(guest.signIn("Demo@example.com")["user"]["ID"].text(), "101");
    // The request asks for user 104 but gets the signed-in user's own record: the session decides,
    // not the parameter.
    EXPECT_EQ(guest.json("/api/battle/get_user_info.php?user_id=104")["email"].text(), "demo@example.com");

    // The copy keeps the session cookie after the original signs out. Its refusal shows that the
    // service itself ends the session and doesn't just clear the cookie.
    Device withCopiedCookie = guest;
    guest.send("/signin?action=logout&redirect_to=/mobauth");
    EXPECT_TRUE(withCopiedCookie.userInfo()["error"].isText());
}

TEST_F(Accounts, RegistrationIsConfirmedByTheLetter) {
    EXPECT_EQ(registerAs("kate@example.com", "wrong")["error_code"].text(), "bad_captcha");
    EXPECT_EQ(registerAs("NEW@example.com")["error_code"].text(), "email_used");
    EXPECT_EQ(registerAs(" kate@example.com")["error_code"].text(), "bad_email");

    // This stamp is 12:00 UTC on 14 December 2022, so the expected hour of 15 means that
    // registration times are shown three hours ahead of UTC.
    guest.json("/test/clock?now=1671019200");
    EXPECT_TRUE(registerAs("kate@example.com")["user"]["user_registered"].text().starts_with("2022-12-14 15:"));
    EXPECT_FALSE(guest.userInfo()["email_confirmed"].flag());
    // An account registered without a password must not open with an empty one.
    EXPECT_TRUE(Device(site).signIn("kate@example.com", "")["error_code"].isText());

    // The request names another address, yet the letter goes to the address of the signed-in
    // account.
    guest.json("/", "ajax_action=ajax_send_email_confirm&email=demo@example.com");
    EXPECT_EQ(guest.json("/test/letters").elements().at(1)["to"].text(), "kate@example.com");
    EXPECT_EQ(guest.send("/confirm?token=guess").status, kNotFound);
    // The link is opened on a device without a session, so the token alone identifies the account.
    Device(site).send(lastLink());
    EXPECT_TRUE(guest.userInfo()["email_confirmed"].flag());
}

TEST_F(Accounts, AReminderLinkSetsAPasswordOnceAndExpires) {
    const std::string remind = "/api/apps/pass_recovery.php?login=";
    EXPECT_TRUE(guest.json(remind + sealed("nobody@example.com"))["error"].isText());
    EXPECT_TRUE(guest.json(remind + sealed("demo@example.com"))["error"].isNull());
    EXPECT_EQ(guest.send(lastLink(), "password=other").status, kOk);
    EXPECT_EQ(guest.send(lastLink(), "password=third").status, kNotFound);
    EXPECT_TRUE(guest.signIn("demo@example.com")["user"].isNull());
    EXPECT_TRUE(guest.signIn("demo@example.com", "other")["user"].isObject());

    guest.json(remind + sealed("demo@example.com"));
    // Two days take the new, still unused link past its lifetime.
    site.setNow(site.now() + 2 * kSecondsPerDay);
    EXPECT_EQ(guest.send(lastLink()).status, kNotFound);
}

TEST_F(Accounts, ASocialIdentityNeedsASignatureAndOnceAnAddress) {
    EXPECT_EQ(signInWithVk("7", "demo@example.com", "other salt")["error_code"].text(), "bad_signature");
    // An identity not seen before needs an address. Once the next request has tied it to account
    // 101, the id alone is enough.
    EXPECT_EQ(signInWithVk("7", "")["error_code"].text(), "social_email_not_provided");
    EXPECT_EQ(signInWithVk("7", "demo@example.com")["user"]["ID"].text(), "101");
    EXPECT_EQ(signInWithVk("7", "")["user"]["ID"].text(), "101");

    signInWithVk("8", "fresh@example.com");
    guest.json("/api2/user/setUserAttr", "phone=79001234567");
    EXPECT_TRUE(guest.userInfo()["email_confirmed"].flag());
    EXPECT_EQ(guest.userInfo()["phone"].text(), "79001234567");
}

TEST_F(Accounts, TheLanguageIsTheFirstDevicesUntilItIsChanged) {
    Device(site).signIn("new@example.com", "demo", "es");
    guest.signIn("new@example.com", "demo", "ru");
    // The second sign-in asks for "ru" but doesn't replace the "es" set by the first. Only the
    // explicit change below does, and the unknown "xx" is refused.
    EXPECT_EQ(guest.userInfo()["current_language"].text(), "es");
    EXPECT_FALSE(guest.json("/api/i18n/setLangMobile.php?lang=xx")["success"].flag());
    EXPECT_TRUE(guest.json("/api/i18n/setLangMobile.php?lang=en")["success"].flag());
    EXPECT_EQ(guest.userInfo()["current_language"].text(), "en");
}

TEST_F(Accounts, TheAutologinKeyDeletesItsOwnProfile) {
    const std::string key = signedIn("demo@example.com").userInfo()["autologin_params"].text();
    EXPECT_EQ(guest.send("/user?user_id=101").status, kUnauthorized);
    // The guest has no session, so the key alone grants access. The posted id is 102, but the
    // account that goes is 101, the owner of the key.
    EXPECT_EQ(guest.send("/user/delete", "user_id=102&" + key).status, kOk);
    EXPECT_TRUE(guest.signIn("demo@example.com")["user"].isNull());
    EXPECT_TRUE(guest.signIn("new@example.com")["user"].isObject());
    EXPECT_EQ(guest.json("/test/statistics?user_id=101").toJson(), "{}");
}

}  // namespace
}  // namespace zorvic::service
