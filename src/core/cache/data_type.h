#pragma once

// The kinds of file in the cache. A "Preview" is an item's entry in its list, an "Info" its full record.

#include <string_view>

namespace zorvic {

enum class DataType {
    None = 0,
    UserAvatar = 1,
    DuelCategoryImage = 2,
    TeacherAvatar = 3,
    OldGrammarImage = 4,
    MailingImage = 5,
    TranslateDayImage = 6,
    TranslateDayPreview = 7,
    PodcastPreview = 8,
    PodcastCategories = 9,
    PodcastImage = 10,
    PodcastInfo = 11,
    PodcastAudio = 12,
    BookPreview = 13,
    BookImage = 14,
    BookAdditionalInfo = 15,
    BookAnnotation = 16,
    BookTextPage = 17,
    BookAudio = 18,
    BookBookmarks = 19,
    VideoImage = 20,
    VideoPreview = 21,
    VideoInfo = 22,
    VideoFile = 23,
    VideoOfflineProgress = 24,
    TranslateImage = 25,
    TranslatePreview = 26,
    TranslateRubric = 27,
    TranslateInfo = 28,
    GrammarImage = 29,
    GrammarPreview = 30,
    GrammarInfo = 31,
    GrammarVideo = 32,
    GrammarCategory = 33,
    GrammarTeachers = 34,
    MailingPreview = 35,
    TestImage = 36,
    TestPreview = 37,
    TestInfo = 38,
    OldGame = 39,
    SimpleAudio = 40,
    DictionaryTimestamp = 41,
    DictionaryWords = 42,
    DictionaryPhrases = 43,
    AudioExercisesOpen = 44,
    AudioExercisesCompleted = 45,
    AudioExerciseAudio = 46,
    Reserved = 47,
    DialoguePreview = 48,
    DialogueImage = 49,
    DialoguePersonImage = 50,
    DialogueUserVoice = 51,
    SimpleImage = 52,
};

// How the files of a type are named. Files on learners' devices rely on it.
struct DataTypeNaming {
    std::string_view prefix;
    bool boundToUser = false;
};

DataTypeNaming namingOf(DataType type);

}  // namespace zorvic
