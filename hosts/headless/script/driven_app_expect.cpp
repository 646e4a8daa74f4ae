// `expect [no | COUNT] KIND ...`: each kind counts its matches, and by default there must be at least one.

#include <fnmatch.h>

#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "engine/input/keyboard.h"
#include "engine/text/label.h"
#include "hosts/common/fetch_now.h"
#include "hosts/headless/script/app_access.h"
#include "hosts/headless/script/driven_app.h"
#include "hosts/headless/side/stepped_player.h"

namespace zorvic {
namespace {

using Lines = std::vector<std::string>;

// The pattern has to fit the whole text. Without flags, fnmatch lets "*" run across slashes too,
// so "*.png" fits "cache/a.png"; "?" and brackets are special as well.
bool fits(const std::string& pattern, const std::string& text) {
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

// Whether each pattern stands in the line as whole words; "*" stands for anything.
bool hasWords(const std::string& line, const Lines& patterns) {
    // The added spaces let a pattern match the first and last words too. "20" does not fit the
    // line "GET /a 200", since no space follows the 20.
    return std::ranges::all_of(patterns,
                               [&](const auto& pattern) { return fits("* " + pattern + " *", " " + line + " "); });
}

bool containsAll(const std::string& text, const Lines& parts) {
    return std::ranges::all_of(parts, [&](const auto& part) { return text.find(part) != std::string::npos; });
}

int countLines(const Lines& lines, const Lines& patterns) {
    return std::ranges::count_if(lines, [&](const auto& line) { return hasWords(line, patterns); });
}

// Each search starts after the line matched before, so other lines may stand between, and a
// pattern given twice needs two lines. For lines a, b, c the patterns a, c hold, but c, a do not.
bool comeInOrder(const Lines& lines, const Lines& patterns) {
    auto line = lines.begin();
    for (const std::string& pattern : patterns) {
        line = std::find_if(line, lines.end(), [&](const auto& text) { return hasWords(text, {pattern}); });
        if (line == lines.end()) return false;
        ++line;
    }
    return true;
}

// Counts the places where the patterns fit consecutive lines, each pattern a whole line. Runs may
// overlap: in a, a, a the patterns a, a are found twice. The length test keeps std::equal from
// reading past the end.
int countRuns(const Lines& lines, const Lines& patterns) {
    int count = 0;
    for (auto first = lines.begin(); lines.end() - first >= std::ssize(patterns) && first != lines.end(); ++first) {
        count += std::equal(patterns.begin(), patterns.end(), first, fits);
    }
    return count;
}

}  // namespace

// `no` asks for exactly 0 and a number for exactly that many; otherwise one match is enough. With
// `expect 2 request ...` and three matches this fails with "found 3" and the recorded requests.
void DrivenApp::expect(Command& command) {
    std::optional<int> wanted;
    if (command.takeIf("no")) wanted = 0;
    if (command.startsWithNumber()) wanted = command.takeNumber();
    const std::string kind = command.take();
    const int found = countMatches(kind, command);
    if (wanted ? found == *wanted : found > 0) return;

    std::string evidence;
    for (const auto& line : linesOf(kind)) evidence += "\n  " + line.substr(0, 400);
    throw DriveFailure(formatText("found %d", found) + evidence);
}

Lines DrivenApp::linesOf(const std::string& kind) {
    if (kind == "request" || kind == "order") return _service.requests();
    if (kind == "sent") return _side.sentTargets();
    return kind == "call" ? _side.calls() : Lines();
}

// Takes the arguments of its kind and returns a count, where a yes or no becomes 1 or 0. A pattern
// that findOne() needs must be on screen even after `no`, or this throws instead of returning 0.
int DrivenApp::countMatches(const std::string& kind, Command& command) {
    if (kind == "text") return find(command.takeText()).size();
    if (kind == "label") {
        const auto* label = dynamic_cast<const Label*>(findOne(command.take()).node.get());
        const std::string text = resolve(command.takeText());
        return label && label->getString() == text;
    }
    if (kind == "screen") {
        const auto type = AppAccess::screenType(command.take());
        if (!type) throw DriveFailure("there is no such screen type");
        return *type == AppAccess::currentScreen();
    }
    if (kind == "alert") {
        const std::string text = command.empty() ? "" : resolve(command.takeText());
        // The alert is tested first, because there is no title to read without one. resolve()
        // turns line breaks into spaces on both sides.
        return _side.alert() && containsAll(resolve(_side.alert()->title + " " + _side.alert()->message), {text});
    }
    if (kind == "above" || kind == "left") {
        const Rect first = findOne(command.take()).box;
        const Rect second = findOne(command.take()).box;
        // As y grows upwards, the first box is above when its centre is higher than the second's
        // top; a small overlap is allowed. For `left`, 100 against 100.5 does not count, since the
        // edges must differ by more than 1.
        return kind == "above" ? first.center().y > second.top() : first.left() < second.left() - 1;
    }
    if (kind == "unmoved") {
        const std::string pattern = command.takeText();
        if (!_remembered.contains(pattern)) throw DriveFailure("that was not remembered");
        // Compares positions only, so a box that changed its size but kept its origin counts as
        // unmoved.
        return (findOne(pattern).box.origin - _remembered[pattern].origin).length() < 1;
    }
    if (kind == "request") return countLines(_service.requests(), command.takeRest());
    if (kind == "order") return comeInOrder(_service.requests(), command.takeRest());
    if (kind == "sent") return countRuns(_side.sentTargets(), command.takeRest());
    if (kind == "call") return countLines(_side.calls(), command.takeRest());
    if (kind == "log") return countLines(_watchdog.log(), command.takeRest());
    if (kind == "service") {
        const JsonValue reply = _service.control(command.take());
        const Lines parts = command.takeRest();
        const auto holds = [&](const JsonValue& value) { return containsAll(value.toString(), parts); };
        // An array is counted element by element, while another reply gives 1 or 0. The parts are
        // looked for in the JSON text.
        return reply.view().isArray() ? std::ranges::count_if(reply.view().elements(), holds) : holds(reply);
    }
    if (kind == "file") return countFiles(command);
    if (kind == "playing") return SteppedPlayer::playingCount(command.takeChoice("video", "sound"));
    if (kind == "input")
        return AppAccess::currentScreen() >= 0 && !AppAccess::isInputLocked() && !_side.isBackKeyLocked();
    if (kind == "loader") return AppAccess::countLoaders();
    if (kind == "keyboard") return Keyboard::isOpen();
    if (kind == "landscape") return _side.isLandscape();
    throw DriveFailure("there is nothing called " + kind + " to expect");
}

int DrivenApp::countFiles(Command& command) const {
    constexpr int kTimeoutSeconds = 60;
    const std::string folder = _side.device().appFolder();
    const std::string pattern = command.take();
    std::optional<std::string> original;
    if (command.takeIf("equals")) {
        original = fetchNow(_side.device().baseUrl + command.take(), kTimeoutSeconds);
        if (!original) throw DriveFailure("the service has no such file");
    }
    const Lines parts = command.takeRest();

    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !fits(pattern, entry.path().string().substr(folder.size()))) continue;
        const std::string content = files::read(entry.path()).value_or("");
        count += containsAll(content, parts) && (!original || content == *original);
    }
    return count;
}

}  // namespace zorvic
