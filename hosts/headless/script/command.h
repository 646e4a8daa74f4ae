#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zorvic {

// Why a line of a script failed.
struct DriveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The app itself is at fault, whatever the script wanted.
struct AppFault : DriveFailure {
    using DriveFailure::DriveFailure;
};

// The words of one line, taken from the front. Double quotes keep spaces, and in them \n, \" and \\ are escapes.
class Command {
public:
    explicit Command(const std::string& line);

    bool empty() const { return _next == _words.size(); }
    size_t size() const { return _words.size() - _next; }
    // Each throws DriveFailure when the word is missing or is not what it should be.
    std::string take();
    double takeNumber();
    // The words left, joined by spaces.
    std::string takeText();
    std::vector<std::string> takeRest();
    // Takes the next word if it is that one.
    bool takeIf(const std::string& word);
    // Takes one of the two words, and says whether it was the first.
    bool takeChoice(const std::string& first, const std::string& second);
    bool startsWithNumber() const;

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

// An empty line or a comment.
bool isBlank(const std::string& line);

}  // namespace zorvic
