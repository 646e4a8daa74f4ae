/*
 * Gives each type its file name prefix and says whether the user's id comes after it. CacheManager
 * builds both its paths and its searches from these entries, so they are the format on the disk:
 * after a change to a prefix or a flag, files already saved are no longer found. Listing matches
 * by the start of the name, so a new prefix must not let one type's base name begin with
 * another's.
 */
#include "core/cache/data_type.h"

namespace zorvic {

DataTypeNaming namingOf(DataType type) {
    // Gives the flag a readable name in the table. An entry without it keeps the default, false,
    // and its files serve every user of the device.
    constexpr bool kPerUser = true;
    // clang-format off
    switch (type) {
        // The id here is the item's, not that of the signed-in user: with language "en" and id 12
        // the file is "avatar_user_id_en_12".
        case DataType::UserAvatar: return {"avatar_user_id_"};
        case DataType::DuelCategoryImage: return {"duel_category_img_"};
        case DataType::TeacherAvatar: return {"avatar_teacher_id_"};
        case DataType::OldGrammarImage: return {"grammar_preview_img_"};
        // The prefix does not follow the enumerator's name, and must stay as it is for saved files
        // to be found.
        case DataType::MailingImage: return {"vitamin_preview_img_"};
        case DataType::TranslateDayImage: return {"translate_day_img_"};
        case DataType::TranslateDayPreview: return {"translate_day_preview_info_", kPerUser};
        case DataType::PodcastPreview: return {"podcast_preview_info_", kPerUser};
        // Has no closing underscore, so the language follows at once: with "en" the base name is
        // "podcast_categories_infoen_".
        case DataType::PodcastCategories: return {"podcast_categories_info"};
        case DataType::PodcastImage: return {"podcast_preview_img_"};
        case DataType::PodcastInfo: return {"podcast_info_", kPerUser};
        case DataType::PodcastAudio: return {"podcast_audio_"};
        // For user 7, language "en" and id 12 this gives "book_preview_info_7_en_12", while the
        // image of the same book is kept once for all users.
        case DataType::BookPreview: return {"book_preview_info_", kPerUser};
        case DataType::BookImage: return {"book_preview_img_"};
        case DataType::BookAdditionalInfo: return {"book_additional_info_", kPerUser};
        case DataType::BookAnnotation: return {"book_annotation_info_", kPerUser};
        case DataType::BookTextPage: return {"book_text_page_"};
        case DataType::BookAudio: return {"book_audio_"};
        case DataType::BookBookmarks: return {"book_bookmarks_", kPerUser};
        case DataType::VideoImage: return {"vz_preview_img_"};
        case DataType::VideoPreview: return {"vz_preview_info_", kPerUser};
        case DataType::VideoInfo: return {"vz_info_", kPerUser};
        case DataType::VideoFile: return {"vz_video_"};
        case DataType::VideoOfflineProgress: return {"vz_offline_progress_"};
        case DataType::TranslateImage: return {"tr_preview_img_"};
        case DataType::TranslatePreview: return {"tr_preview_info_", kPerUser};
        case DataType::TranslateRubric: return {"tr_rubric_info_"};
        case DataType::TranslateInfo: return {"tr_info_", kPerUser};
        // Kept apart from OldGrammarImage by the shorter "gr_": neither prefix is the start of the
        // other, so neither type lists the other's files.
        case DataType::GrammarImage: return {"gr_preview_img_"};
        case DataType::GrammarPreview: return {"gr_preview_info_", kPerUser};
        case DataType::GrammarInfo: return {"gr_info_", kPerUser};
        case DataType::GrammarVideo: return {"gr_video_"};
        // Bound to the user, unlike the similar "tr_rubric_info_" of TranslateRubric.
        case DataType::GrammarCategory: return {"gr_rubric_info_", kPerUser};
        case DataType::GrammarTeachers: return {"gr_teachers_info"};
        case DataType::MailingPreview: return {"mailing_preview_info_", kPerUser};
        case DataType::TestImage: return {"test_preview_img_"};
        case DataType::TestPreview: return {"test_preview_info_", kPerUser};
        case DataType::TestInfo: return {"test_info_", kPerUser};
        case DataType::OldGame: return {"old_game_info_", kPerUser};
        case DataType::SimpleAudio: return {"simple_audio_", kPerUser};
        case DataType::DictionaryTimestamp: return {"user_dictionary_timestamp_", kPerUser};
        case DataType::DictionaryWords: return {"user_dictionary_words_", kPerUser};
        case DataType::DictionaryPhrases: return {"user_dictionary_phrases_", kPerUser};
        case DataType::AudioExercisesOpen: return {"az_previews_not_completed_", kPerUser};
        case DataType::AudioExercisesCompleted: return {"az_previews_completed_", kPerUser};
        case DataType::AudioExerciseAudio: return {"az_audio_"};
        case DataType::DialoguePreview: return {"dialogue_preview_info_", kPerUser};
        case DataType::DialogueImage: return {"dialogue_preview_img_"};
        case DataType::DialoguePersonImage: return {"dialogue_person_img_"};
        case DataType::DialogueUserVoice: return {"dialogue_user_voice_", kPerUser};
        case DataType::SimpleImage: return {"simple_preview_img_"};
        // These two get the empty naming below. They are listed in place of a default case, so a
        // compiler that checks switches over enums can report a new type without an entry.
        case DataType::None:
        case DataType::Reserved: break;
    }
    // clang-format on
    return {};
}

}  // namespace zorvic
