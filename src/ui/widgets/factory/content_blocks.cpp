/*
 * Builds the description of a task from smaller blocks: a title, an optional date, and a row with
 * the author on the left and the facts on the right. The avatar, the difficulty bars and the flags
 * can also be created on their own. Most of it is plain layout; the avatar alone keeps state
 * between calls, which decides whether the user's own stored photo is good enough.
 */
#include "ui/widgets/factory/content_blocks.h"

#include "base/text/convert.h"
#include "core/api/account_generation.h"
#include "core/cache/cache_manager.h"
#include "core/config/time_manager.h"
#include "core/localization/localization_api_manager.h"
#include "core/text/words.h"
#include "core/user/zorvic_english_api_manager.h"
#include "ui/toolkit.h"

namespace zorvic::CustomWidgets {
namespace {

constexpr int kDifficultyBars = 3;
constexpr Color kEasyColor{123, 192, 122};
constexpr Color kMediumColor{255, 199, 84};
constexpr Color kUnlitColor{214, 214, 214};

// From one flag to the next, as a share of a flag's width.
constexpr float kFlagStep = 0.66f;
constexpr float kAvatarSide = 70;

// The user may have changed their photo elsewhere, so it is fetched anew until that has worked once for the account in
// this run. The stored one is shown meanwhile, and stays when there is no connection.
std::optional<AccountGeneration> ownAvatarFetched;

// Difficulty, accents and phrase count.
Layout* createTaskFacts(const TaskDescription& task) {
    return row({createDifficultLayout(task.difficulty, static_cast<int>(dp(28))),
                task.accents.empty() ? nullptr : createAccentsLayout(dp(32), task.accents),
                regularLabel(phraseCountText(task.phraseCount), QVFontSize::getS(), QVColor::getSteel())},
               indent(2));
}

// The facts are pinned first because their left edge limits the room for the names.
Layout* createAuthorRow(float width, const TaskDescription& task) {
    Layout* line = Layout::create({width, dp(kAvatarSide)});
    const Layout* facts = pin(line, createTaskFacts(task), Anchor::Right);
    // Both lines of text meet at half the height: the name stands on this point and the line under
    // it hangs from it.
    Vec2 textOrigin{0, line->getHeight() / 2};
    if (!task.authorId.empty()) {
        const int authorId = ZorvicStringUtils::leadingInt(task.authorId);
        // With an avatar the text starts to its right; without an author id it starts at the left
        // edge.
        textOrigin.x =
            rightOf(pin(line, createUserAvatar(authorId, dp(kAvatarSide, kAvatarSide)), Anchor::Left)) + indent(2);
    }
    const float room = leftOf(facts) - indent() - textOrigin.x;
    // The colon is added only to a name that exists, so an empty name leaves no stray mark.
    Label* name = regularLabel(task.authorName.empty() ? "" : task.authorName + ":", QVFontSize::getS());
    place(line, ellipsized(name, room), Anchor::BottomLeft, textOrigin);
    Label* underName = regularLabel(task.underName, QVFontSize::getS(), QVColor::getSteel());
    place(line, ellipsized(underName, room), Anchor::TopLeft, textOrigin);
    return line;
}

}  // namespace

std::string phraseCountText(int count) {
    if (count == 0) return "";
    const auto forms = LocalizationAPIManager::getInstance()->getPluralString("phrases_plural");
    return std::to_string(count) + " " + ZorvicStringUtils::getStringForPlural(count, forms);
}

SpriteUrl* createUserAvatar(int userId, Size size, Vec2 anchor) {
    const std::string id = std::to_string(userId);
    const bool isOwn = userId == currentUserId();
    // `asked` is set when the avatar is created, not when the photo arrives, so a late photo is
    // credited to the account that was current at the request.
    const auto makeRound = [size, isOwn, asked = AccountGeneration()](SpriteUrl* avatar) {
        if (isOwn && avatar->isFresh()) ownAvatarFetched = asked;
        // Half the shorter side as radius makes a square a circle: 35 for a side of 70.
        cropToFill(avatar, size, std::min(size.width, size.height) / 2);
    };
    const std::string url = TimeManager::getInstance()->staticUrlPrefix + "/img200x200/userphoto/" + id + ".jpg";
    const bool fetched = ownAvatarFetched && ownAvatarFetched->isCurrent();
    // Other users' photos are taken from the store when present; only the user's own has to be
    // fetched again.
    const auto stored = isOwn && !fetched ? SpriteUrl::Stored::UntilFetched : SpriteUrl::Stored::Enough;
    SpriteUrl* avatar = SpriteUrl::create(url, makeRound, CacheManager::getDataPath(DataType::UserAvatar, id), stored);
    // The size is set now, so the layout around the avatar doesn't depend on the photo's arrival.
    avatar->setContentSize(size);
    avatar->setAnchorPoint(anchor);
    return avatar;
}

Layout* createDifficultLayout(int difficulty, int height) {
    // The bar width is 30% of the height, cut to a whole number: a height of 28 gives 8.
    return createDifficultLayout(difficulty, height, static_cast<int>(height * 0.3), kHardColor);
}

Layout* createDifficultLayout(int difficulty, int height, int barWidth, Color hardColor) {
    // 1 is easy and 3 is hard; any other value takes the medium colour.
    const Color lit = difficulty == 1 ? kEasyColor : difficulty == kDifficultyBars ? hardColor : kMediumColor;
    // The gap is half a bar. For a width of 8 the bars start at 0, 12 and 24, and the last ends at
    // 32, which is the 4 widths reserved below.
    const int step = static_cast<int>(barWidth * 1.5);
    Layout* bars = Layout::create({4 * barWidth, height});
    for (int index = 0; index < kDifficultyBars; ++index) {
        // Bars with an index below the difficulty are lit, so 2 lights the first two.
        RoundedBox* bar =
            RoundedBox::create({barWidth, height}, barWidth / 4.f, difficulty > index ? lit : kUnlitColor);
        pin(bars, bar, Anchor::Left, {index * step, 0});
    }
    return bars;
}

Layout* createAccentsLayout(float height, const std::vector<ZorvicStructs::FilterAccent>& accents) {
    Layout* flags = Layout::create({0, height});
    for (size_t index = 0; index < accents.size(); ++index) {
        const std::string code = ZorvicStructs::convertAccent(accents[index]);
        // An accent without a code has no picture to show.
        if (code.empty()) continue;
        Sprite* flag = picture("preview/" + code + ".png", height);
        // A step below a full width makes the flags overlap: flags 50 wide start at 0, 33 and 66.
        pin(flags, flag, Anchor::Left, {flag->getScaledSize().width * kFlagStep * index, 0});
        // The box ends at the last flag added, so that neighbours in a row are placed by the real
        // width.
        flags->setContentSize({rightOf(flag), height});
    }
    return flags;
}

Layout* createTaskDescription(float width, const TaskDescription& task) {
    const float innerWidth = width - indent(4);
    std::vector<Node*> pieces{spacer(indent(2)), wrapped(boldLabel(task.title, QVFontSize::getL()), innerWidth),
                              spacer(indent())};
    if (!task.date.empty()) {
        Label* date = regularLabel(tr("published") + " " + task.date, QVFontSize::getXS(), QVColor::getSteel());
        // The date brings its own spacer, so without a date no extra gap remains.
        pieces.insert(pieces.end(), {wrapped(date, innerWidth), spacer(indent(2))});
    }
    pieces.insert(pieces.end(), {createAuthorRow(innerWidth, task), spacer(indent(2))});
    return column(width, pieces);
}

}  // namespace zorvic::CustomWidgets
