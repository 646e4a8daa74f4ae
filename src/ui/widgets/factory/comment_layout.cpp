/*
 * Turns a comment into a wrapped label whose links can be tapped. The text is converted to UTF-16
 * so that positions found in it match the label's letters. Links are found first, then moved to
 * new lines where that helps, and only then coloured, because the letter boxes must come from the
 * final line layout. A tap is compared with those boxes.
 */
#include "ui/widgets/factory/comment_layout.h"

#include <set>

#include "base/utf8.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "ui/layout/labels.h"
#include "ui/layout/placing.h"

namespace zorvic::CustomWidgets {
namespace {

// Indices count UTF-16 units, as the label's do.
struct Link {
    // The range is half open: `end` is the index after the last unit.
    int begin = 0;
    int end = 0;
    std::string url;
};

struct LinkLetter {
    Rect box;
    std::string url;
};

std::vector<Link> findLinks(std::u16string_view text) {
    std::vector<Link> links;
    for (size_t begin = text.find(u"http"); begin != text.npos;) {
        // The last word has no separator after it; the minimum turns npos into the end of the
        // text.
        const size_t end = std::min(text.find_first_of(u" \n\r", begin), text.size());
        const std::u16string_view word = text.substr(begin, end - begin);
        const auto continues = [word](std::u16string_view prefix) {
            return word.starts_with(prefix) && word != prefix;
        };
        const bool isLink = continues(u"https://") || continues(u"http://");
        if (isLink) links.push_back({static_cast<int>(begin), static_cast<int>(end), utf8::fromUtf16(word)});
        begin = text.find(u"http", isLink ? end : begin + 1);
    }
    return links;
}

std::set<int> linesOf(const Label* label, int begin, int end) {
    std::set<int> lines;
    for (int index = begin; index < end; ++index) {
        // An index for which the label has no letter adds no line.
        if (const auto letter = label->getLetter(index)) lines.insert(letter->line);
    }
    return lines;
}

// The label would break a link at a slash; like any other word, it should rather start on the next line.
void startBrokenLinksOnNewLines(Label* label, std::u16string text, const std::vector<Link>& links) {
    for (const Link& link : links) {
        // The test for 0 comes first, because the next one reads the unit before the link.
        if (link.begin == 0 || text[link.begin - 1] != u' ' || linesOf(label, link.begin, link.end).size() < 2)
            continue;
        // One unit replaces another, so the indices of all links stay valid. The label is laid out
        // again at once, and later links are checked against the new lines.
        text[link.begin - 1] = u'\n';
        label->setString(utf8::fromUtf16(text));
    }
}

// Colours and collects the link's letters on those lines that hold nothing else.
void markLink(Label* label, const Link& link, Color color, std::vector<LinkLetter>& marked) {
    std::set<int> sharedLines = linesOf(label, 0, link.begin);
    sharedLines.merge(linesOf(label, link.end, label->getStringLength()));
    for (int index = link.begin; index < link.end; ++index) {
        const auto letter = label->getLetter(index);
        if (!letter || sharedLines.contains(letter->line)) continue;
        label->setLetterColor(index, color);
        marked.push_back({letter->box, link.url});
    }
}

}  // namespace

Layout* createCommentLayout(float width, const std::string& text, const std::string& font, float fontSize,
                            Color textColor, Color linkColor) {
    Label* label = wrapped(makeLabel(text, font, fontSize, textColor), width);
    const std::u16string units = utf8::toUtf16(text);
    const std::vector<Link> links = findLinks(units);
    startBrokenLinksOnNewLines(label, units, links);
    std::vector<LinkLetter> letters;
    for (const Link& link : links) markLink(label, link, linkColor, letters);

    // With no padding, a point in the block can be compared directly with the letter boxes of the
    // label.
    Layout* block = padded(label, 0, 0);
    block->onTap([block, letters = std::move(letters)] {
        const Vec2 point = block->convertToNodeSpace(block->getTouchEndPosition());
        const auto hit =
            std::ranges::find_if(letters, [=](const LinkLetter& each) { return each.box.contains(point); });
        if (hit != letters.end())
            Device::openURL(ZorvicEnglishAPIManager::getInstance()->urlWithAutologinKey(hit->url));
    });
    return block;
}

}  // namespace zorvic::CustomWidgets
