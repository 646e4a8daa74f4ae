/*
 * Holds one set of cookies for the whole program in a libcurl share, which a transfer handle joins
 * through attach. Cookies go in and out as text, one to a line, with tabs between the fields.
 * restore replaces them and notes the result as what the host knows; reportChange compares against
 * that note and calls Java only when the text differs.
 */
#include "engine/net/cookie_jar.h"

#include <curl/curl.h>

#include <array>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/platform/java_bridge.h"

namespace zorvic::CookieJar {
namespace {

struct Jar {
    Jar() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        share = curl_share_init();
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lock);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlock);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        editor = curl_easy_init();
        curl_easy_setopt(editor, CURLOPT_SHARE, share);
    }

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* jar) {
        // One mutex for each kind of shared data, so work on TLS sessions does not hold up
        // cookies.
        static_cast<Jar*>(jar)->shareLocks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* jar) { static_cast<Jar*>(jar)->shareLocks[data].unlock(); }

    // The caller holds `mutex`. libcurl takes the share's own cookie lock inside this call, which
    // is why the two are separate.
    std::string text() const {
        curl_slist* cookies = nullptr;
        curl_easy_getinfo(editor, CURLINFO_COOKIELIST, &cookies);
        std::string lines;
        for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next) lines.append(cookie->data) += '\n';
        // The list belongs to the caller; with no cookies it is null, and both the loop and this
        // call accept that.
        curl_slist_free_all(cookies);
        return lines;
    }

    CURLSH* share;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> shareLocks;
    // Guards what follows.
    std::mutex mutex;
    // libcurl reads and changes shared cookies only through a handle; this one never transfers.
    CURL* editor;
    std::string knownToHost;
};

// Never destroyed: a detached download may still hold the share when the process exits.
Jar& jar() {
    static Jar* const instance = new Jar;
    return *instance;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

void addCookies(CURL* handle, const std::string& saved) {
    for (const std::string& line : linesOf(saved)) {
        // libcurl takes a line without fields for a command.
        if (line.find('\t') != std::string::npos) curl_easy_setopt(handle, CURLOPT_COOKIELIST, line.c_str());
    }
}

}  // namespace

std::string save() {
    const std::lock_guard lock(jar().mutex);
    return jar().text();
}

void restore(const std::string& saved) {
    const std::lock_guard lock(jar().mutex);
    // "ALL" makes libcurl erase every cookie, so nothing from before mixes with the saved ones.
    curl_easy_setopt(jar().editor, CURLOPT_COOKIELIST, "ALL");
    addCookies(jar().editor, saved);
    // Reads the text back instead of keeping `saved`, whose lines may have been skipped or come
    // out in another form.
    jar().knownToHost = jar().text();
}

void clear() {
    restore({});
}

std::string getValue(const std::string& name) {
    for (const std::string& line : linesOf(save())) {
        // For a line ending in name, tab, value, this is where the value starts. Without a tab,
        // rfind's npos plus 1 gives 0, and the empty front part matches no name.
        const size_t valueStart = line.rfind('\t') + 1;
        // The tab before the name keeps "id" from matching "sid". The first match wins, whatever
        // its domain.
        if (line.substr(0, valueStart).ends_with('\t' + name + '\t')) return line.substr(valueStart);
    }
    return {};
}

void addNatives() {
    Java::addNative(Java::kEngineHelper, "restoreCookies", restore);
}

void attach(void* curlHandle) {
    curl_easy_setopt(curlHandle, CURLOPT_SHARE, jar().share);
    // Sharing alone does not switch cookies on; naming no file does.
    curl_easy_setopt(curlHandle, CURLOPT_COOKIEFILE, "");
}

void detach(void* curlHandle, const std::string& saved) {
    // Leaves the share first; otherwise the saved cookies would go into the common jar and not
    // just this handle.
    curl_easy_setopt(curlHandle, CURLOPT_SHARE, nullptr);
    addCookies(curlHandle, saved);
}

void reportChange() {
    std::unique_lock lock(jar().mutex);
    const std::string text = jar().text();
    if (text == jar().knownToHost) return;
    jar().knownToHost = text;
    // Unlocked before Java is called, since the host may call restore from there, which takes the
    // same mutex.
    lock.unlock();
    Java::call(Java::kEngineHelper, "onCookiesChanged", text);
}

}  // namespace zorvic::CookieJar
