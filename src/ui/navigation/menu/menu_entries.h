#pragma once

// What the side menu offers to the current user, and what choosing an entry does. UI thread.

#include <optional>
#include <string>
#include <vector>

#include "ui/navigation/scene_type.h"
#include "ui/style/colors.h"

namespace zorvic {

enum class MenuItem {
    Plan = 0,
    Feed = 1,
    VideoExercises = 2,
    Grammar = 3,
    AudioExercises = 4,
    Mailings = 5,
    PhraseBattle = 6,
    SpellingGame = 7,
    Books = 8,
    TranslateDay = 9,
    Dictionary = 10,
    Trainings = 11,
    YesNoGame = 12,
    Duel = 13,
    Translations = 14,
    Tests = 15,
    Podcasts = 16,
    GrammarTrainer = 17,
    WordComposing = 18,
    WebMusic = 20,
    WebAcademy = 21,
    TeacherApp = 22,
    WebKids = 23,
    Dialogues = 24,
    Homework = 26,
};

struct MenuEntry {
    MenuItem item = MenuItem::Plan;
    // May be empty.
    std::string icon;
    std::string title;
    Color color = QVColor::getDarkGreyBlue();
    // Marks after the title.
    bool isNew = false;
    bool isWeb = false;
};

struct MenuGroup {
    // May be empty.
    std::string caption;
    std::vector<MenuEntry> entries;
};

// By language, store and user. An entry whose screen is not registered is left out, and so is a group without entries.
std::vector<MenuGroup> menuGroups();

// The entry that leads to the screen, if one does.
std::optional<MenuItem> menuItemOf(SceneType screen);
// Whether the item leads out of the app, and so never becomes the current one.
bool isOutsideItem(MenuItem item);
// Loads the item's screen unless that is on top already, or leaves for its page or app.
void openMenuItem(MenuItem item);

}  // namespace zorvic
