/*
 * Checks how CacheManager maps a type and an id to a file name, keeps the ids of each type listed
 * in step with the files, and serves worker threads while the UI thread saves.
 */
#include <unistd.h>

#include "core/cache/cache_manager.h"
#include "engine/actions/ui_thread.h"
#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Cache = CoreTest;
using CacheThreads = CoreTest;

// The id is stored as its own text, so that a read also shows whether the right file was found.
bool save(DataType type, const std::string& id) {
    return CacheManager::saveData(id, CacheManager::getDataPath(type, id));
}

TEST_F(Cache, NamesFollowTheUserAndTheLanguage) {
    EXPECT_EQ(CacheManager::getDataBasePath(DataType::VideoPreview), "vz_preview_info_-1_ru_");
    save(DataType::VideoPreview, "7");
    save(DataType::VideoFile, "7");
    // The user number is part of the preview's name, so the sign-in turns -1 into 15 and hides the
    // earlier preview. The video file's name has no user in it and is still found.
    signIn(15);
    EXPECT_EQ(CacheManager::getDataPath(DataType::VideoPreview, "7"),
              writable.path() + "cache/vz_preview_info_15_ru_7");
    EXPECT_FALSE(CacheManager::isDataExist(DataType::VideoPreview, "7"));
    EXPECT_TRUE(CacheManager::isDataExist(DataType::VideoFile, "7"));
    EXPECT_EQ(CacheManager::getDataBasePath(DataType::PodcastCategories), "podcast_categories_inforu_");
    EXPECT_EQ(CacheManager::getDataBasePath(DataType{53}), "ru_");
}

TEST_F(Cache, EachTypeListsOnlyItsOwnFilesOnceAndInOrder) {
    constexpr int kTypes = 53;
    for (int type = 0; type < kTypes; ++type) {
        // Saving "8" again must neither list it twice nor move it behind "7".
        for (const char* id : {"8", "7", "8"}) save(DataType{type}, id);
    }
    CacheManager::deleteData(DataType::BookAudio);
    for (int number = 0; number < kTypes; ++number) {
        const DataType type{number};
        if (type == DataType::None || type == DataType::BookAudio) {
            EXPECT_THAT(CacheManager::getPathsByDataType(type), IsEmpty());
        } else {
            EXPECT_THAT(CacheManager::getIDsByDataType(type), ElementsAre("8", "7")) << number;
        }
    }
    EXPECT_FALSE(CacheManager::isDataExist(DataType::BookAudio, "7"));
}

TEST_F(Cache, AnIdCannotLeadOutOfTheFolderAndSurvivesARestart) {
    // The name escapes the slash, backslash and zero byte, and also the percent sign: a literal
    // %2F becomes %252F. Without that last step init(), which rebuilds the list from the file
    // names, would read it back as a slash.
    const std::string id = std::string("/../../a\\%2F") + '\0' + "я";
    ASSERT_TRUE(save(DataType::BookImage, id));
    const std::string link = CacheManager::getDataPath(DataType::BookImage, "link");
    ASSERT_EQ(symlink("/etc/passwd", link.c_str()), 0);
    CacheManager::init();

    EXPECT_THAT(CacheManager::getIDsByDataType(DataType::BookImage), ElementsAre(id));
    EXPECT_EQ(CacheManager::getString(DataType::BookImage, id), id);
    EXPECT_THAT(files::list(writable.path() + "cache"), ElementsAre("book_preview_img_ru_%2F..%2F..%2Fa%5C%252F%00я"));
}

TEST_F(Cache, AFailedWriteIsNotListed) {
    // With the prefix, 300 characters exceed the 255 bytes that common file systems allow for a
    // name, so the write fails.
    EXPECT_FALSE(save(DataType::BookImage, std::string(300, 'x')));
    EXPECT_THAT(CacheManager::getIDsByDataType(DataType::BookImage), IsEmpty());
}

TEST_F(CacheThreads, WorkersReadWhileTheUiThreadWrites) {
    constexpr int kItems = 40;
    int answers = 0;
    for (int item = 0; item < kItems; ++item) {
        const std::string id = std::to_string(item);
        save(DataType::VideoInfo, id);
        runInBackground(
            [id] { EXPECT_THAT(CacheManager::getIDsByDataType(DataType::VideoInfo), testing::Contains(id)); });
        // A callback adds 1 only on the UI thread and with the right text, so 40 means that no
        // answer was lost or mixed up. settle() has to run before answers goes out of scope.
        CacheManager::getStringAsync(CacheManager::getDataPath(DataType::VideoInfo, id),
                                     [&, id](const std::string& text) { answers += isUiThread() && text == id; });
    }
    settle();
    EXPECT_EQ(answers, kItems);
}

}  // namespace
}  // namespace zorvic
