#pragma once

#include <string>

#include "engine/scene/color.h"

namespace zorvic {

// Texts that come with their size, colour and font, by id. The service may publish a newer file, which is asked
// before the shipped one. UI thread.
class TextStringsManager {
public:
    static constexpr const char* kRegularFont = "fonts/MuseoSansCyrl-500.ttf";
    static constexpr const char* kBoldFont = "fonts/MuseoSansCyrl-700.ttf";

    struct TextString {
        std::string text;
        // Before scaling by the width factor.
        float size = 30;
        Color color = Color::White;
        std::string fontName = kRegularFont;
    };

    struct Style {
        float scale = 1;
        Color colorStill = Color::White;
        bool noStillColor = false;
        Color colorPressed = Color::White;
    };

    static TextStringsManager* getInstance();
    // Picks the downloaded file, if there is one.
    void initParameters();

    TextString getTextString(const std::string& id) const;
    Style getStyle(const std::string& id) const;

    // Downloads the file unless one of that name is in use: the name is the version.
    void resFileUrlDownloaded(const std::string& url);

private:
    TextStringsManager();

    void storeFile(const std::string& fileName, const std::string& text);

    std::string _filePath;
};

}  // namespace zorvic
