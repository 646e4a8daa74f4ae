/*
 * Checks that items which the app's stores have acknowledged survive SIGKILL, and that a full disk
 * spoils no older file. Each test runs store_writer as a separate process on the fixture's folder,
 * and the numbers that it prints join `stored`. Afterwards readStore() reads the files in this
 * process, while Inbox knows what the service took; an item found in neither is lost. Both tests
 * run the writer many times over the same folder and finish with expectAllArrives(), which needs a
 * writer that ends normally.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "core/downloads/saved_downloads.h"
#include "features/video_exercises/data/offline_progress.h"
#include "hostile/items.h"
#include "hosts/common/subprocess.h"
#include "support/core_test.h"
#include "support/ranged_reply.h"

namespace zorvic {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;
using testing::IsEmpty;

constexpr int kKillsPerStore = 40;
// Enough for a few whole writes of a temporary file and its rename, or a few chunks of a download.
constexpr int kMostEventsBeforeKill = 9;
constexpr int kUnavailable = 503;

// The name comes first, so that one item's body never passes for another's.
std::string original(const std::string& name) {
    static const std::string body = numbersUpTo(20'000);
    return name + body;
}

// Runs store_writer on the fixture's folder, and looks at what it has left as the next start would.
class StoreTest : public CoreTest, public testing::WithParamInterface<std::string> {
protected:
    enum class Service { Healthy, Unsteady, RefusesUploads };

    StoreTest() {
        signIn(items::kLearner);
        server.on("/api/viriruvuruz/update_user_progress.php",
                  [inbox = inbox](const Request& request) { return inbox->take(request.target); });
        server.on(items::kFeedbackPath, [inbox = inbox](const Request& request) { return inbox->take(request.body); });
        server.reply("/api/common/json.php", "{}");
        server.on("*", [inbox = inbox](const Request& request) {
            if (!request.path.starts_with("/item-")) return Reply{"", kUnavailable};
            Reply reply = rangedReply(request, original(request.path.substr(1)));
            reply.cutShort = inbox->stumbles();
            return reply;
        });
    }

    // Gives the wait status. What the writer acknowledges joins `stored`.
    int runWriter(int first, int rounds, const std::vector<std::string>& trouble = {}) {
        const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("store_writer");
        std::vector<std::string> command = {
            program, GetParam(), writable.path(), server.url(), std::to_string(first), std::to_string(rounds)};
        command.insert(command.end(), trouble.begin(), trouble.end());
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        const std::optional<pid_t> writer = startProcess(command, ends[1], STDOUT_FILENO);
        // If this process kept the write end open, the reading below would never see the end of
        // the output.
        close(ends[1]);
        FILE* output = fdopen(ends[0], "r");
        for (int number = 0; std::fscanf(output, "%d", &number) == 1;) stored.push_back(number);
        std::fclose(output);
        // Stays -1 if the writer cannot start, which the callers take neither for exit 0 nor for
        // SIGKILL.
        int status = -1;
        if (writer) waitpid(*writer, &status, 0);
        return status;
    }

    // The item after the last acknowledged one may be stored or not, so its number is not used again.
    int nextNumber() const { return stored.empty() ? 0 : stored.back() + 2; }

    // Those of the numbers whose items are neither whole on the device nor with the service.
    std::vector<int> lostOf(std::span<const int> numbers) const {
        const std::function<bool(int)> isKept = readStore();
        std::vector<int> lost;
        std::ranges::copy_if(numbers, std::back_inserter(lost),
                             [&](int number) { return !isKept(number) && !inbox->has(number); });
        return lost;
    }

    // Reads the store once and returns a check against that snapshot, so it must be called anew
    // after each run.
    std::function<bool(int)> readStore() const {
        const std::string learner = std::to_string(items::kLearner);
        if (GetParam() == "Results") {
            return [kept = OfflineProgress::load()](int number) {
                // Exactly one, so a result kept twice fails this check as a missing one does.
                return std::ranges::count(kept, PhraseReport{items::kLearner, items::name(number), 1, number}) == 1;
            };
        }
        if (GetParam() == "Settings") {
            KeyValues::reload();
            return [](int number) { return KeyValues::getString(items::name(number)) == items::text(number); };
        }
        if (GetParam() == "Downloads") {
            return
                [this, queue = SavedDownloads(writable.path() + "unfinishedCache/" + learner + "/").all()](int number) {
                    const std::string name = items::name(number);
                    // A file under its final name must be whole: a partial one fails, even if its
                    // download is still queued.
                    if (const auto finished = files::read(writable.path() + name)) return *finished == original(name);
                    return std::ranges::any_of(queue, [&](const auto& waiting) { return waiting->file == name; });
                };
        }
        const bool isFeedback = GetParam() == "Feedback";
        const auto file = files::read(writable.path() + (isFeedback ? "unsendedFeedback" : "user_stats") + learner);
        // A damaged file parses to null, in which no item is found. Searching the text is enough
        // because each name ends with a dot, so "item-1." is not found in "item-12.".
        return [isFeedback, json = JsonValue::parseOrNull(file.value_or("")).toString()](int number) {
            return json.find(isFeedback ? items::text(number) : items::name(number)) != std::string::npos;
        };
    }

    // After a round with a healthy service, only what that round has added may still be waiting.
    void expectAllArrives() {
        const std::vector<int> earlier = stored;
        inbox->service = Service::Healthy;
        ASSERT_EQ(runWriter(nextNumber(), 1), 0);
        EXPECT_THAT(lostOf(stored), IsEmpty());
        // Also means that temporary files left by earlier kills are gone after a run that ended
        // normally.
        EXPECT_EQ(unfinishedWrites(), 0);
        for (const int number : earlier) {
            const std::string name = items::name(number);
            if (GetParam() == "Downloads") {
                EXPECT_TRUE(files::read(writable.path() + name) == original(name)) << name;
            } else if (GetParam() == "Results" || GetParam() == "Feedback") {
                EXPECT_TRUE(inbox->has(number)) << name;
            }
        }
    }

    int unfinishedWrites() const {
        return std::ranges::count_if(fs::recursive_directory_iterator(writable.path()), [](const fs::path& path) {
            return path.filename().native().starts_with(".writing-");
        });
    }

    std::map<std::string, std::string> allFiles() const {
        std::map<std::string, std::string> contents;
        for (const fs::path& path : fs::recursive_directory_iterator(writable.path())) {
            if (files::exists(path)) contents[path] = files::read(path).value();
        }
        return contents;
    }

    // What the service has accepted. It is shared, because a dead writer's request may be answered late.
    struct Inbox {
        // The counter moves only while the service is unsteady. Of its requests the 4th, 8th, 12th
        // and so on fail, uploads and downloads counted together.
        bool stumbles() { return service == Service::Unsteady && ++requests % 4 == 0; }

        Reply take(const std::string& upload) {
            if (service == Service::RefusesUploads || stumbles()) return {"", kUnavailable};
            const std::lock_guard lock(mutex);
            // For "item-12." std::stoi stops at the dot and gives 12. A repeated upload changes
            // nothing in the set.
            accepted.insert(std::stoi(upload.substr(upload.find("item-") + std::strlen("item-"))));
            return {R"({"success": true})"};
        }

        bool has(int number) {
            const std::lock_guard lock(mutex);
            return accepted.contains(number);
        }

        std::atomic<Service> service = Service::Unsteady;
        std::atomic<int> requests = 0;
        std::mutex mutex;
        std::set<int> accepted;
    };

    const std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::vector<int> stored;
};

TEST_P(StoreTest, LosesNothingToKills) {
    // If a writer did finish so many rounds, it would exit with 0 and fail the SIGKILL check
    // below.
    constexpr int kUntilKilled = 1'000'000;
    // After each kill only the last 8 * 3 = 24 items are checked; expectAllArrives() checks all of
    // them at the end.
    constexpr size_t kRecent = 8 * items::kPerRound;
    // A fixed seed repeats the same moments and event counts, though where a kill falls still
    // depends on timing.
    std::mt19937 random(1);
    int kills = 0, killsInWrites = 0;
    // Kills that all fell between the writes would prove nothing.
    for (; kills < kKillsPerStore || killsInWrites == 0; ++kills) {
        // Gives up after 25 * 40 = 1000 kills, so the search for an interrupted write ends.
        ASSERT_LT(kills, 25 * kKillsPerStore) << "no kill has interrupted a write";
        const double moment = std::uniform_real_distribution(0.0, 1.0)(random);
        const int events = std::uniform_int_distribution(1, kMostEventsBeforeKill)(random);
        std::vector<std::string> trouble = {kills % 2 ? "kill-in-write" : "kill", std::to_string(moment)};
        if (kills % 2) trouble.push_back(std::to_string(events));
        const int status = runWriter(nextNumber(), kUntilKilled, trouble);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
        killsInWrites += unfinishedWrites() > 0;
        ASSERT_THAT(lostOf(std::span(stored).last(std::min(kRecent, stored.size()))), IsEmpty())
            << "kill " << kills << ", " << testing::PrintToString(trouble);
    }
    std::printf("%d kills, %d of them in a write, %zu items\n", kills, killsInWrites, stored.size());
    expectAllArrives();
}

TEST_P(StoreTest, KeepsItsOldFilesOnAFullDisk) {
    // An item taken by the service would not count as lost, whatever became of its file.
    inbox->service = Service::RefusesUploads;
    ASSERT_EQ(runWriter(0, 2), 0);
    const std::vector<int> storedWithRoom = stored;

    // Each way fails another step of a write: the data, the temporary file, or its rename.
    for (const std::string lack : {"full", "full-of-files", "full-at-rename"}) {
        SCOPED_TRACE(lack);
        const auto before = allFiles();
        // From 0 again, so that finished downloads are fetched over their old files.
        ASSERT_EQ(runWriter(0, 3, {lack}), 0);
        auto after = allFiles();
        for (const auto& [path, content] : before) EXPECT_TRUE(after[path] == content) << path;
        EXPECT_EQ(unfinishedWrites(), 0);
        // The run prints 0 to 8 although 6 to 8 find no room. The last, 8, must be lost; items 0
        // to 5 were stored before and would prove nothing.
        EXPECT_THAT(lostOf(std::span(stored).last(1)), testing::SizeIs(1)) << "the disk was not full";
    }

    // Forgets the numbers printed on the full disk. The last is 5 again, so the next run starts at
    // 7.
    stored = storedWithRoom;
    expectAllArrives();
}

// Each name is also the STORE argument of store_writer and chooses the branch in readStore(), so
// the three must agree.
INSTANTIATE_TEST_SUITE_P(Each, StoreTest, testing::Values("Results", "Feedback", "Settings", "Downloads", "Statistics"),
                         [](const auto& store) { return store.param; });

}  // namespace
}  // namespace zorvic
