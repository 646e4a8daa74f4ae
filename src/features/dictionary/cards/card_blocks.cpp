/*
 * Builds the blocks of a word card as separate nodes that the caller stacks. Each block is given a
 * width, measures its wrapped texts or takes a fixed height, and comes back as a finished layout.
 * Nothing is kept here between calls: whether a translation is already saved is looked up while
 * its label is built, so a block shows the dictionary as it was then. Taps leave through the
 * callbacks that the caller passes in.
 */
#include "features/dictionary/cards/card_blocks.h"

#include "base/text/clean.h"
#include "base/text/letters.h"
#include "base/text/split.h"
#include "features/dictionary/lookup/word_texts.h"
#include "features/dictionary/speakers/speakers_paired_buttons.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/toolkit.h"

namespace zorvic::CardBlocks {
namespace {

using namespace ZorvicStructs::WordFullInfoNamespace;

constexpr float kButtonHeight = 64;
constexpr float kAddIconShare = 0.44f;
constexpr float kSoundButtonRadius = 5;
constexpr float kFlagHeight = 30;
constexpr float kTranscriptionsHeight = 70;
constexpr Size kTabSize{302, 76};
constexpr float kFormNameWidth = 300;

float margin() {
    return indent(2);
}

Widget* createSoundButton(const std::string& icon, float iconShare, Color tint) {
    const float side = dp(kButtonHeight);
    Widget* button = CustomWidgets::createRoundedButton({side, side}, kSoundButtonRadius, QVColor::getPaleGreyThree());
    // The icon's width is a share of the button's side, so it scales along with the button.
    pin(button, pictureOfWidth(icon, side * iconShare, tint));
    return button;
}

Node* createTranscription(const std::vector<const char*>& flags, const std::string& transcription) {
    // No text means no node, so a flag is not left standing without its transcription.
    if (transcription.empty()) return nullptr;
    std::vector<Node*> items;
    for (const char* flag : flags) items.push_back(picture(flag, dp(kFlagHeight)));
    items.push_back(regularLabel("[" + transcription + "]", QVFontSize::getS(), QVColor::getSteel()));
    return row(items, indent());
}

std::string headingOf(const PartOfSpeech& block, const std::string& word) {
    const std::string& name = currentLanguage() == "ru" ? block.partOfSpeechRu : block.partOfSpeech;
    // Empty when the block has no part of speech in the current language; createPartOfSpeech then
    // leaves out the heading and may list the plain values instead.
    if (name.empty()) return {};
    return ZorvicStringUtils::capitalize(name) + " «" + WordTexts::withArticle(block.article, word) + "»";
}

Widget* createSynonym(const std::string& word, const SynonymGrope& group, size_t index, float maxWidth,
                      const OnMeaning& onMeaning) {
    const std::string& value = group.values[index];
    // The lookup and the tap both start from the lower-case form; the capital on the first word is
    // for display.
    const std::string translation = ZorvicStringUtils::toLower(value);
    const bool saved = dictionary().isWordInDictionary(word, translation);
    // The values house, home, flat become "House, ", "home, " and "flat". The comma belongs to the
    // label before it, so a line does not begin with one.
    Label* label = makeLabel(
        (index == 0 ? ZorvicStringUtils::capitalize(value) : value) + (index + 1 < group.values.size() ? ", " : ""),
        group.isMain ? QVFontName::getBoldSystem() : QVFontName::getRegularSystem(), QVFontSize::getS(),
        saved ? QVColor::getTurtleGreen() : QVColor::getDarkGreyBlue());
    // Wrapped only when too wide for a line, so a short word keeps its own width and flow can set
    // the next one right after it.
    if (label->getWidth() > maxWidth) wrapped(label, maxWidth);

    Widget* synonym = padded(label, 0, 0);
    // Holds copies of the callback and the text, since the tap comes long after this call's
    // references have ended.
    synonym->onTap([onMeaning, translation] { onMeaning(ZorvicStringUtils::clearString(translation)); });
    // A saved word is shown in green and takes no taps, so it cannot be added a second time from
    // here.
    synonym->setEnabled(!saved);
    return synonym;
}

// Lays the nodes out like words from `top` down, and returns where the next paragraph starts.
float flow(Node* block, const std::vector<Node*>& nodes, float top) {
    const float left = indent(6);
    // Measured from a one-line label, to tell below how much taller a wrapped node is.
    const float lineHeight = regularLabel(" ", QVFontSize::getS())->getHeight();
    Vec2 cursor{left, top};
    for (Node* node : nodes) {
        // The first node of a line stays where it is even if too wide; moving it down would gain
        // no room and leave an empty line.
        if (cursor.x > left && cursor.x + node->getWidth() > block->getWidth() - left) {
            cursor = {left, cursor.y - indent(3)};
        }
        place(block, node, Anchor::TopLeft, cursor);
        // Moves past the node, and down by any height beyond one line. With a line of 20, a
        // wrapped node of 40 lowers the cursor by 20, to its last line, so the next break lands
        // below it; a one-line node leaves the height alone.
        cursor += {node->getWidth(), std::min(0.f, lineHeight - node->getHeight())};
    }
    return cursor.y - indent(5);
}

ColorButton* createTab(const std::string& caption, bool isLeft) {
    ColorButton::Option option = ColorButton::filled(caption, Color::White);
    // Only the outer corners are rounded, so that the two tabs side by side look like one bar.
    option.corners = {.bottom_left = isLeft, .top_left = isLeft, .top_right = !isLeft, .bottom_right = !isLeft};
    option.pressed_color = QVColor::getPaleGreyThree();
    option.text_config.font_name = QVFontName::getRegularSystem();
    option.text_config.font_size = QVFontSize::getM();
    return named(isLeft ? "left" : "right", ColorButton::createWithOption(dp(kTabSize.width, kTabSize.height), option));
}

void showTab(ColorButton* tab, bool selected) {
    // The selected tab takes no touches, so tapping it again does not call onSwitch.
    tab->setTouchEnabled(!selected);
    tab->setButtonColor(selected ? QVColor::getTurtleGreen() : Color::White);
    tab->setTextColor(selected ? Color::White : QVColor::getDarkGreyBlue());
    tab->addBorder(selected ? QVColor::getTurtleGreen() : QVColor::getLightBlueGreyThree());
}

Node* createFormPanel(float width, const ZorvicStructs::WordFullInfoNamespace::Form& form) {
    Label* name = wrapped(regularLabel(WordTexts::formTitle(form.key), QVFontSize::getXS()), dp(kFormNameWidth));
    Label* words =
        wrapped(boldLabel(ZorvicStringUtils::join(form.words, " "), QVFontSize::getM()), width / 2 - margin());
    // The two columns wrap separately, so the taller one sets the height of the row.
    Layout* panel = Layout::create({width, indent(4) + std::max(name->getHeight(), words->getHeight())});
    pin(panel, name, Anchor::Left, {margin(), 0});
    pin(panel, words, Anchor::Left, {width / 2, 0});
    return panel;
}

}  // namespace

ZorvicStructs::VideoDictionaryStructs::AddWordParameter wordToAdd(const WordFullInfo& card) {
    const WordBaseInfo& base = card.baseInfo;
    // The base form is preferred; the card's own word steps in when that is empty.
    return {.word = base.word.empty() ? card.word : base.word,
            .translation = base.translation,
            .partOfSpeech = base.partOfSpeech};
}

Widget* createAddButton(const AddButtonLook& look) {
    ColorButton::Option option =
        ColorButton::filled(ZorvicStringUtils::toUpper(tr("to_dictionary")), QVColor::getTurtleGreen());
    option.corner_radius = look.cornerRadius;
    option.text_config.font_size = look.fontSize;
    ColorButton* button = ColorButton::createWithOption({look.width, dp(kButtonHeight)}, option);
    button->addCenterIconAndLabel(look.icon, kAddIconShare, margin(), true, Color::White);
    return named("add_word", button);
}

Layout* createHeadword(float width, const WordFullInfo& card, const std::string& translation) {
    Node* buttons = SpeakersPairedButtons::create(
        named("normal_speed", createSoundButton("sound_white.png", 0.47f, QVColor::getDarkGreyBlue())),
        named("slow_speed", createSoundButton("snail.png", 0.69f, Color::White)), indent(), card.baseInfo.speakers,
        card.slowSpeakers);
    // Three margins: left of the texts, between texts and buttons, and right of the buttons. With
    // a width of 600, margins of 20 and buttons 140 wide, 400 is left for the texts.
    const float textWidth = width - 3 * margin() - buttons->getWidth();
    Layout* texts =
        column(textWidth, {wrapped(boldLabel(WordTexts::headword(card.baseInfo), QVFontSize::getXXL()), textWidth),
                           wrapped(regularLabel(translation, QVFontSize::getM(), QVColor::getSteel()), textWidth)});

    // The buttons may be taller than a short word with its translation, so the block takes the
    // larger height.
    Layout* block = Layout::create({width, indent(5) + std::max(texts->getHeight(), buttons->getHeight())});
    pin(block, texts, Anchor::TopLeft, {margin(), -margin()});
    pin(block, buttons, Anchor::TopRight, {-margin(), -margin()});
    return block;
}

Layout* createTranscriptions(float width, const WordFullInfo& card) {
    const std::string& uk = card.transcriptionUk;
    const std::string& us = card.transcriptionUs;
    if (uk.empty() && us.empty()) return nullptr;
    // When both transcriptions are the same, one text stands behind both flags; otherwise each
    // flag gets its own.
    Node* items =
        uk == us ? createTranscription({"enRoundFlag.png", "usRoundFlag.png"}, uk)
                 : row({createTranscription({"enRoundFlag.png"}, uk), createTranscription({"usRoundFlag.png"}, us)},
                       indent() + margin());
    // The row does not wrap, so a long pair is scaled down to keep a margin on both sides.
    shrinkToWidth(items, width - 2 * margin());
    Layout* panel = Layout::create({width, dp(kTranscriptionsHeight)});
    pin(panel, items, Anchor::Left, {margin(), 0});
    return panel;
}

Layout* createPartOfSpeech(float width, const std::string& word, const PartOfSpeech& block,
                           const OnMeaning& onMeaning) {
    // Starts with no height: the parts are placed downwards from zero, at negative heights, and
    // the panel gets its real height at the end.
    Layout* panel = Layout::create({width, 0});
    const float textWidth = width - 2 * margin();
    float top = -margin();
    const std::string heading = headingOf(block, word);
    // A heading is followed by the synonym groups. Without one, the plain values are listed, but
    // only if there are no groups either, as those would show the translations themselves.
    if (!heading.empty()) {
        Label* label = wrapped(boldLabel(heading, QVFontSize::getM()), textWidth);
        top = bottomOf(place(panel, label, Anchor::TopLeft, {margin(), top})) - indent(1.5f);
    } else if (block.synonymGroups.empty()) {
        // The further translations of the offline dictionary.
        const std::string list = ZorvicStringUtils::capitalize(ZorvicStringUtils::join(block.values, ", "));
        Label* label = wrapped(regularLabel(list, QVFontSize::getS()), textWidth);
        top = bottomOf(place(panel, label, Anchor::TopLeft, {margin(), top}));
    }
    for (const SynonymGrope& group : block.synonymGroups) {
        std::vector<Node*> synonyms;
        for (size_t index = 0; index < group.values.size(); ++index) {
            // The same inset that flow leaves on both sides, so a wrapped synonym fits exactly on
            // a line of its own.
            synonyms.push_back(createSynonym(word, group, index, width - 2 * indent(6), onMeaning));
        }
        top = flow(panel, synonyms, top);
    }
    // By now top is minus the height used: a top of -180 makes a panel 180 high.
    liftIntoHeight(panel, -top);
    return panel;
}

Layout* createSwitch(float width, std::function<void(bool examples)> onSwitch) {
    ColorButton* examplesTab = createTab(tr("examples"), true);
    ColorButton* formsTab = createTab(tr("word_forms"), false);
    const auto select = [examplesTab, formsTab](bool examples) {
        showTab(examplesTab, examples);
        showTab(formsTab, !examples);
    };
    for (ColorButton* tab : {examplesTab, formsTab}) {
        tab->onTap([select, onSwitch, examples = tab == examplesTab] {
            onSwitch(examples);
            select(examples);
        });
    }
    // Has to follow the onTap calls, because those switch touch on for both tabs and this switches
    // it off again for the selected one.
    select(true);

    Layout* panel = Layout::create({width, dp(kTabSize.height) + indent(6)});
    pin(panel, row({examplesTab, formsTab}));
    return panel;
}

Layout* createWordForms(float width, const WordFullInfo& card) {
    std::vector<Node*> rows;
    for (const auto& form : card.forms) rows.push_back(createFormPanel(width, form));
    return column(width, rows);
}

}  // namespace zorvic::CardBlocks
