// store_writer STORE FOLDER SERVICE FIRST ROUNDS [kill MOMENT | kill-in-write MOMENT EVENTS | full | full-of-files |
//     full-at-rename]
//
// Works one of the app's stores as a learner with a bad connection would. A round sends what is waiting, goes offline
// and stores a few items, numbered from FIRST; each number is printed once the app has taken its item. With `kill`, a
// SIGKILL comes MOMENT rounds (0.4, say) after the first round; `kill-in-write` holds it back from then until the
// EVENTSth time that a file is made, written, renamed or removed. With `full`, the disk has no room; with
// `full-of-files`, none for a new file either; with `full-at-rename`, none to rename one.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "account/feedback/feedback_helper.h"
#include "account/goals/goal_manager.h"
#include "base/settings.h"
#include "core/cache/cache_manager.h"
#include "core/downloads/http_request_progress.h"
#include "core/localization/localization_api_manager.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/actions/ui_thread.h"
#include "engine/platform/engine.h"
#include "engine/storage/key_values.h"
#include "engine/storage/paths.h"
#include "features/video_exercises/data/progress_reporter.h"
#include "hostile/items.h"
#include "hostile/writer/full_disk.h"
#include "support/fake_java.h"

namespace zorvic {
namespace {

constexpr std::chrono::seconds kLongestWaitForWrite{2};

struct Store {
    void (*add)(int number);
    void (*sendWaiting)();
};

class SignedInCore : public Application {
public:
    bool applicationDidFinishLaunching() override {
        ZorvicEnglishAPIManager* users = ZorvicEnglishAPIManager::getInstance();
        users->initManager();
        LocalizationAPIManager::getInstance()->initManager();
        CacheManager::init();
        users->setUserInfo(
            users->getParsedUserInfo(R"({"email_confirmed": true, "id": )" + std::to_string(items::kLearner) + "}"));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

ProgressReporter reporter;

void settle() {
    while (WorkInFlight::count() > 0 || !UiQueue::isEmpty()) {
        UiQueue::wait(1);
        UiQueue::drain();
    }
}

void addResult(int number) {
    reporter.send({items::kLearner, items::name(number), 1, number}, {}, {});
}

void addFeedback(int number) {
    FeedbackHelper::sendFeedback({settings().baseUrl + items::kFeedbackPath, "email", items::text(number), "data"});
}

void addSetting(int number) {
    KeyValues::setString(items::name(number), items::text(number));
}

void addDownload(int number) {
    HttpRequestProgress::getInstance()->sendRequest(
        {settings().baseUrl + "/" + items::name(number), items::name(number)});
    // A worker writes the queue file.
    settle();
}

void addActivity(int number) {
    GoalManager::getInstance()->addGoal(GoalType::Video, items::name(number));
}

const std::map<std::string, Store> kStores = {
    {"Results", {addResult, [] { reporter.resendKept({}); }}},
    {"Feedback", {addFeedback, FeedbackHelper::sendUnsendedFeedback}},
    {"Settings", {addSetting, [] {}}},
    {"Downloads", {addDownload, [] { HttpRequestProgress::getInstance()->resumeDownload(); }}},
    {"Statistics", {addActivity, [] { GoalManager::getInstance()->sendDataToServer(true); }}},
};

void playRound(const Store& store, int first) {
    HttpClient::setOffline(false);
    store.sendWaiting();
    settle();
    HttpClient::setOffline(true);
    for (int number = first; number < first + items::kPerRound; ++number) {
        store.add(number);
        std::cout << std::to_string(number) + "\n" << std::flush;
    }
    settle();
}

std::atomic<int> eventsBeforeKill;

void countEvent(int) {
    if (--eventsBeforeKill <= 0) kill(getpid(), SIGKILL);
}

// The kernel signals each call that makes, writes, renames or removes a file in one of the folders, as it returns.
// Counting them lets the kill fall after a temporary file is made, after it is filled, or after it has replaced the old
// one, and between the chunks of a download.
bool killAtWrite(const std::vector<std::string>& folders, int events) {
    eventsBeforeKill = events;
    struct sigaction action = {};
    action.sa_handler = countEvent;
    action.sa_flags = SA_RESTART;
    const int signal = SIGRTMIN;
    // The kernel sends SIGIO in place of the others when too many are waiting.
    if (sigaction(signal, &action, nullptr) != 0 || sigaction(SIGIO, &action, nullptr) != 0) return false;
    return std::ranges::all_of(folders, [signal](const std::string& folder) {
        const int watch = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        return fcntl(watch, F_SETOWN, getpid()) == 0 && fcntl(watch, F_SETSIG, signal) == 0 &&
               fcntl(watch, F_NOTIFY, DN_CREATE | DN_MODIFY | DN_RENAME | DN_DELETE | DN_MULTISHOT) == 0;
    });
}

// With no events, the kill comes after the delay.
void killAfter(std::chrono::duration<double> delay, int events) {
    std::vector<std::string> folders = {Paths::writable()};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::writable())) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::thread([=] {
        std::this_thread::sleep_for(delay);
        if (events > 0 && killAtWrite(folders, events)) std::this_thread::sleep_for(kLongestWaitForWrite);
        kill(getpid(), SIGKILL);
    }).detach();
}

void run(const std::vector<std::string>& arguments) {
    const Store& store = kStores.at(arguments.at(0));
    const int first = std::stoi(arguments.at(3)), rounds = std::stoi(arguments.at(4));
    const std::string trouble = arguments.size() > 5 ? arguments[5] : "";
    std::optional<FullDisk> disk;
    const std::map<std::string, FullDisk::Lack> lacks = {{"full", FullDisk::Lack::Room},
                                                         {"full-of-files", FullDisk::Lack::Files},
                                                         {"full-at-rename", FullDisk::Lack::Renames}};
    if (lacks.contains(trouble)) disk.emplace(arguments.at(1), lacks.at(trouble));

    // The names of cached files hold the language, so it must be that of the tests.
    FakeJava java;
    java.answer("getLanguageInfo", "ru_RU");
    settings().baseUrl = arguments.at(2);
    Engine::start(std::make_unique<SignedInCore>(),
                  {.resourceFolder = ZORVIC_RESOURCE_DIR, .writableFolder = disk ? disk->folder() : arguments.at(1)});
    for (int round = 0; round < rounds; ++round) {
        const auto began = std::chrono::steady_clock::now();
        playRound(store, first + round * items::kPerRound);
        if (round == 0 && trouble.starts_with("kill")) {
            killAfter((std::chrono::steady_clock::now() - began) * std::stod(arguments.at(6)),
                      trouble == "kill-in-write" ? std::stoi(arguments.at(7)) : 0);
        }
    }
    Engine::shutdown();
}

}  // namespace
}  // namespace zorvic

int main(int count, char** arguments) {
    zorvic::run({arguments + 1, arguments + count});
    // The leak checker cannot attach to a process that has changed its user namespace.
    _exit(0);
}
