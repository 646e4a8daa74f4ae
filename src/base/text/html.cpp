/*
 * Turns HTML fragments into plain text by scanning, without building a tree. Three of the
 * functions share rewrite, which walks the text once and asks a matcher at each opening character
 * how many bytes to replace and by what; replacements are not scanned again. clearHtmlTags works
 * apart from these and counts open brackets.
 */
#include "base/text/html.h"

#include <algorithm>

#include "base/text/ascii.h"

namespace zorvic::ZorvicStringUtils {
namespace {

struct Entity {
    std::string_view name;
    std::string_view text;
};

constexpr Entity kEntities[] = {
    {"quot", "\""},  {"num", "#"},    {"dollar", "$"}, {"percnt", "%"}, {"amp", "&"},       {"apos", "'"},
    {"#39", "'"},    {"lpar", "("},   {"rpar", ")"},   {"ast", "*"},    {"plus", "+"},      {"comma", ","},
    {"minus", "-"},  {"period", "."}, {"sol", "/"},    {"colon", ":"},  {"semi", ";"},      {"lt", "<"},
    {"equals", "="}, {"gt", ">"},     {"quest", "?"},  {"commat", "@"}, {"lsqb", "["},      {"bsol", "\\"},
    {"rsqb", "]"},   {"Hat", "^"},    {"lowbar", "_"}, {"grave", "`"},  {"lcub", "{"},      {"verbar", "|"},
    {"rcub", "}"},   {"cent", "¢"},   {"pound", "£"},  {"yen", "¥"},    {"#x20B9", "₹"},    {"copy", "©"},
    {"laquo", "«"},  {"reg", "®"},    {"trade", "™"},  {"plusmn", "±"}, {"circ", "\u02C6"}, {"tilde", "\u02DC"},
    {"ndash", "–"},  {"mdash", "—"},  {"lsquo", "‘"},  {"rsquo", "’"},  {"sbquo", "‚"},     {"ldquo", "“"},
    {"rdquo", "”"},  {"bdquo", "„"},  {"lsaquo", "‹"}, {"rsaquo", "›"}, {"bull", "•"},      {"hellip", "…"},
    {"prime", "′"},  {"Prime", "″"},  {"oline", "‾"},  {"frasl", "⁄"},  {"nbsp", " "},      {"raquo", "»"},
};

// What a matcher found at the front of the text; length 0 means no match. The replacement is a
// view, so it must point into the text or to static storage.
struct Match {
    size_t length = 0;
    std::string_view replacement;
};

// Copies the text, and at each `opening` lets `match` replace a stretch that starts there.
std::string rewrite(std::string_view text, char opening, Match (*match)(std::string_view)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        Match found = text.front() == opening ? match(text) : Match{};
        // Without a match one byte is copied, so the loop always moves on. Working by bytes is
        // enough, as "<" and "&" never occur inside a longer UTF-8 character.
        if (found.length == 0) found = {1, text.substr(0, 1)};
        result += found.replacement;
        text.remove_prefix(found.length);
    }
    return result;
}

// Takes lower case only and no attributes: in "<br />" the space and the slash are skipped, and 6
// bytes are replaced.
Match matchLineBreak(std::string_view text) {
    constexpr std::string_view kStart = "<br";
    if (!text.starts_with(kStart)) return {};
    size_t end = kStart.size();
    while (end < text.size() && ascii::isSpace(text[end])) ++end;
    if (text.substr(end).starts_with('/')) ++end;
    return text.substr(end).starts_with('>') ? Match{end + 1, "\n"} : Match{};
}

// A tag has no "<" in it, and ends at its first ">" that is not in a quoted value. "< " is a less-than sign.
Match matchTag(std::string_view text) {
    text = text.substr(0, text.find('<', 1));
    if (text.size() > 1 && ascii::isSpace(text[1])) return {};
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '>') return {at + 1, ""};
        const bool opensValue = text[at - 1] == '=' && (text[at] == '"' || text[at] == '\'');
        // Jumps to the closing quote, so the ">" in title="a>b" does not end the tag. A quote that
        // is never closed is passed over.
        if (const size_t close = opensValue ? text.find(text[at], at + 1) : text.npos; close != text.npos) at = close;
    }
    return {};
}

Match matchEntity(std::string_view text) {
    const size_t end = std::min(text.find_first_of("; \t\n\v\f\r"), text.size());
    // An "&" that meets white space or the end before a ";" is no entity and is copied with what
    // follows it, like the "&T" in "AT&T now".
    if (!text.substr(end).starts_with(';')) return {end, text.substr(0, end)};
    const Entity* entity = std::ranges::find(kEntities, text.substr(1, end - 1), &Entity::name);
    return {end + 1, entity == std::end(kEntities) ? text.substr(0, end + 1) : entity->text};
}

}  // namespace

std::string replaceBrTagsWithSlashN(std::string_view text) {
    return rewrite(text, '<', matchLineBreak);
}

std::string getStringWithoutTags(std::string_view text) {
    // Line breaks must be converted first, since matchTag would remove them like other tags.
    return rewrite(replaceBrTagsWithSlashN(text), '<', matchTag);
}

std::string escapeHtmlEntities(std::string_view text) {
    return rewrite(text, '&', matchEntity);
}

}  // namespace zorvic::ZorvicStringUtils

namespace zorvic::Utils {

std::string clearHtmlTags(std::string_view text) {
    std::string result;
    size_t depth = 0;
    for (const char c : text) {
        if (c == '<') {
            ++depth;
        } else if (depth == 0) {
            // Depth is tested before ">" so that it cannot drop below zero: a ">" outside brackets
            // is text. "a<b<c>d>e" gives "ae".
            result += c;
        } else if (c == '>') {
            --depth;
        }
    }
    constexpr std::string_view kNoBreakSpace = "&nbsp;";
    if (const size_t at = result.find(kNoBreakSpace); at != result.npos) result.erase(at, kNoBreakSpace.size());
    return result;
}

}  // namespace zorvic::Utils
