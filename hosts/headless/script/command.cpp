/*
 * Splits a script line into words once, in the constructor, and then hands them out from the front
 * by moving an index. A take that finds the wrong thing throws DriveFailure, while takeIf leaves
 * the word for the next reader.
 */
#include "hosts/headless/script/command.h"

#include <cstdlib>

namespace zorvic {

Command::Command(const std::string& line) {
    bool quoted = false, inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ' && !quoted) {
            inWord = false;
            continue;
        }
        // The opening quote already starts a word, so "" yields an empty one. Quotes may also
        // stand inside a word: a"b c"d becomes the single word ab cd.
        if (!std::exchange(inWord, true)) _words.emplace_back();
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '\\' && quoted && i + 1 < line.size()) {
            _words.back() += line[++i] == 'n' ? '\n' : line[i];
        } else {
            _words.back() += line[i];
        }
    }
}

std::string Command::take() {
    if (empty()) throw DriveFailure("the command lacks an argument");
    return _words[_next++];
}

bool Command::startsWithNumber() const {
    // An empty word must be ruled out, since strtod would stop at its end and it would pass for a
    // number.
    if (empty() || _words[_next].empty()) return false;
    char* end = nullptr;
    std::strtod(_words[_next].c_str(), &end);
    // The whole word must be used up: 1.5 is a number, 1.5x is not.
    return *end == '\0';
}

double Command::takeNumber() {
    if (!startsWithNumber()) throw DriveFailure("a number is wanted");
    return std::stod(take());
}

std::string Command::takeText() {
    std::string text = take();
    while (!empty()) text += " " + take();
    return text;
}

std::vector<std::string> Command::takeRest() {
    // Braced initialisers are evaluated from left to right, so the old index marks the start while
    // _next already moves to the end.
    return {_words.begin() + std::exchange(_next, _words.size()), _words.end()};
}

bool Command::takeIf(const std::string& word) {
    if (empty() || _words[_next] != word) return false;
    ++_next;
    return true;
}

bool Command::takeChoice(const std::string& first, const std::string& second) {
    const std::string word = take();
    if (word != first && word != second) throw DriveFailure(first + " or " + second + " is wanted");
    return word == first;
}

bool isBlank(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    return start == std::string::npos || line[start] == '#';
}

}  // namespace zorvic
