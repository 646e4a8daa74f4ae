/*
 * Supplies font paths and font sizes. The TTF getters search kFamilies for the current language
 * and fall back on kDefaultFamily, while the System getters read that default directly. Nothing is
 * cached, so a path fetched earlier does not follow a change of language and has to be asked for
 * again.
 */
#include "ui/style/fonts.h"

#include "core/localization/text_strings_manager.h"
#include "core/localization/tr.h"
#include "ui/style/sizes.h"

namespace zorvic {
namespace {

struct Family {
    const char* language;
    const char* regular;
    const char* bold;
    const char* italic;
};

constexpr Family kDefaultFamily{"", TextStringsManager::kRegularFont, TextStringsManager::kBoldFont,
                                "fonts/MuseoSansCyrl-500Italic.ttf"};

// Each field holds a path even where a style has no file of its own: Arabic, Hindi, Thai and
// Japanese repeat the regular file for italic, and Korean uses one file for all three.
constexpr Family kFamilies[] = {
    {"vi", "fonts/vi/NotoSans-Regular.ttf", "fonts/vi/NotoSans-Bold.ttf", "fonts/vi/NotoSans-Italic.ttf"},
    {"ar", "fonts/ar/MuseoSansCyrl_NotoSans_Regular.ttf", "fonts/ar/MuseoSansCyrl_NotoSans_Bold.ttf",
     "fonts/ar/MuseoSansCyrl_NotoSans_Regular.ttf"},
    {"hi", "fonts/hi/MuseoSansCyrl_NotoSans_Regular.ttf", "fonts/hi/MuseoSansCyrl_NotoSans_Bold.ttf",
     "fonts/hi/MuseoSansCyrl_NotoSans_Regular.ttf"},
    {"th", "fonts/th/MuseoSansCyrl_NotoSans_Regular.ttf", "fonts/th/MuseoSansCyrl_NotoSans_Bold.ttf",
     "fonts/th/MuseoSansCyrl_NotoSans_Regular.ttf"},
    {"ja", "fonts/ja/NotoSans-Regular.ttf", "fonts/ja/NotoSans-Bold.ttf", "fonts/ja/NotoSans-Regular.ttf"},
    {"ko", "fonts/ko/AppleGothic.ttf", "fonts/ko/AppleGothic.ttf", "fonts/ko/AppleGothic.ttf"},
};

const Family& currentFamily() {
    const std::string language = currentLanguage();
    for (const Family& family : kFamilies) {
        // The whole code must match: "ar" finds its row, but "ar-EG" would fall through to the
        // default family.
        if (language == family.language) return family;
    }
    return kDefaultFamily;
}

}  // namespace

std::string QVFontName::getRegularSystem() {
    return kDefaultFamily.regular;
}
std::string QVFontName::getBoldSystem() {
    return kDefaultFamily.bold;
}
std::string QVFontName::getItalicSystem() {
    return kDefaultFamily.italic;
}
std::string QVFontName::getRegularTTF() {
    return currentFamily().regular;
}
std::string QVFontName::getBoldTTF() {
    return currentFamily().bold;
}
std::string QVFontName::getItalicTTF() {
    return currentFamily().italic;
}

// Sizes pass through dp at each call: with a width factor of 0.5 this one is 0.5 x 20 x 1.2 = 12
// pixels.
float QVFontSize::geXXS() {
    return dp(20);
}
float QVFontSize::getXS() {
    return dp(24);
}
float QVFontSize::getS() {
    return dp(28);
}
float QVFontSize::getM() {
    return dp(32);
}
float QVFontSize::getL() {
    return dp(36);
}
float QVFontSize::getXL() {
    return dp(40);
}
float QVFontSize::getXXL() {
    return dp(48);
}

}  // namespace zorvic
