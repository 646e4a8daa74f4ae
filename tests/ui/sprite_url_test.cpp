/*
 * Checks how a sprite gets its picture: from the texture cache, from a stored file or by download.
 * The fixture empties the cache, which outlives a single test, and gives its sprites one common
 * file, so a picture stored for one address can serve another. settle lets pending requests
 * finish. The avatar tests add the rule for the user's own photo, which is downloaded anew
 * although a stored copy exists.
 */
#include "ui/widgets/basic/sprite_url.h"

#include "base/files.h"
#include "engine/render/texture_cache.h"
#include "support/core_test.h"
#include "ui/widgets/factory/content_blocks.h"

namespace zorvic {
namespace {

class SpriteUrlTest : public CoreTest {
protected:
    SpriteUrlTest() { TextureCache::clear(); }

    SpriteUrl* load(const std::string& path) {
        return show(SpriteUrl::create(
            server.url(path), [this](SpriteUrl*) { ++callbacks; }, file));
    }

    // 4 * 2 pixels of four bytes make the 32 bytes.
    const std::string png = Image{4, 2, std::vector<uint8_t>(32, 255)}.encodePng();
    const std::string file = CacheManager::getDataPath(DataType::TeacherAvatar, "1");
    int callbacks = 0;
};

TEST_F(SpriteUrlTest, SpritesShareOneDownloadAndLaterOnesFindTheFile) {
    server.reply("*", png);
    SpriteUrl* first = load("/a b");
    // Set before the picture arrives: the 4 x 2 picture is later fitted into 40 x 40 with its
    // proportions kept, giving 40 x 20.
    first->setSize({40, 40});
    const SpriteUrl* second = load("/a b");
    settle();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(first->getScaledSize(), Size(40, 20));
    EXPECT_TRUE(second->isLoaded());

    // With the cache empty, the new address can only be served from the common file. It is loaded
    // at once, without settle, and no second request is made.
    TextureCache::clear();
    EXPECT_TRUE(load("/moved")->isLoaded());
    EXPECT_EQ(callbacks, 3);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/a%20b");
}

TEST_F(SpriteUrlTest, AStoredPictureCountsTowardsTheMemoryBudgetAndIsFetchedAgainOnceItsFileHasGone) {
    server.reply("*", png);
    const size_t heldBefore = Texture::fileBytesHeld();
    load("/cover");
    settle();
    EXPECT_GT(Texture::fileBytesHeld(), heldBefore);

    // A cached texture alone is not enough: the second load must bring the file back too.
    files::remove(file);
    const SpriteUrl* again = load("/cover");
    settle();
    EXPECT_TRUE(again->isLoaded() && files::exists(file));
}

TEST_F(SpriteUrlTest, AFailureOrANonPictureCallsBackOnceAndStoresNothing) {
    // The body is a valid picture, so the status 400 alone has to make this a failure.
    server.reply("/refused", png, 400);
    server.reply("/text", "<html>");
    const SpriteUrl* refused = load("/refused");
    const SpriteUrl* text = load("/text");
    settle();
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(refused->isLoaded() || text->isLoaded() || files::exists(file));
    EXPECT_EQ(SpriteUrl::create("", {}, file), nullptr);
}

TEST_F(SpriteUrlTest, ALateReplyReachesNoSpriteThatIsGone) {
    server.reply("/late", png);
    server.hold("/late");
    load("/late")->removeFromParent();
    // Lets the removed sprite be destroyed before its held reply is released.
    step();
    server.release("/late");
    settle();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(SpriteUrlTest, OwnAvatarIsFetchedAnewOnceWhateverOthersLoadedBefore) {
    server.reply("*", png);
    signIn(7);
    TimeManager::getInstance()->staticUrlPrefix = server.url();
    CacheManager::saveData(png, CacheManager::getDataPath(DataType::UserAvatar, "7"));
    // The photo of user 8 must not use up the one fresh download of the own photo. The first 7 is
    // fetched despite its stored file, and the second is read from it.
    for (const int userId : {8, 7, 7}) {
        const SpriteUrl* avatar = show(CustomWidgets::createUserAvatar(userId, {50, 50}));
        settle();
        EXPECT_TRUE(avatar->isLoaded());
        EXPECT_EQ(avatar->getScaledSize(), Size(50, 50));
        // Otherwise the next round could be served from memory and say nothing about the file.
        TextureCache::clear();
    }
    EXPECT_EQ(server.requests("/img200x200/userphoto/7.jpg").size(), 1u);
}

TEST_F(SpriteUrlTest, OwnStoredAvatarStaysUntilAFreshOneHasBeenStored) {
    signIn(7);
    TimeManager::getInstance()->staticUrlPrefix = server.url();
    const std::string stored = CacheManager::getDataPath(DataType::UserAvatar, "7");
    CacheManager::saveData(png, stored);
    // A different size, 2 x 2 instead of 4 x 2, tells the new photo from the stored one.
    const std::string fresh = Image{2, 2, std::vector<uint8_t>(16, 0)}.encodePng();
    const auto shown = [](const SpriteUrl* avatar) {
        return avatar->getTexture() ? avatar->getTexture()->getSize() : Size();
    };
    const auto avatar = [] { return show(CustomWidgets::createUserAvatar(7, {50, 50})); };

    // As with no connection.
    server.reply("/img200x200/userphoto/7.jpg", fresh, 503);
    const SpriteUrl* unreached = avatar();
    settle();
    EXPECT_EQ(shown(unreached), Size(4, 2));
    EXPECT_EQ(files::read(stored), png);

    server.reply("/img200x200/userphoto/7.jpg", fresh);
    server.hold("/img200x200/userphoto/7.jpg");
    const SpriteUrl* reached = avatar();
    // The reply is still held back, so the stored photo is shown meanwhile and its file is
    // untouched.
    step();
    EXPECT_EQ(shown(reached), Size(4, 2));
    EXPECT_EQ(files::read(stored), png);
    server.release("/img200x200/userphoto/7.jpg");
    settle();
    EXPECT_EQ(shown(reached), Size(2, 2));
    EXPECT_EQ(reached->getScaledSize(), Size(50, 50));
    EXPECT_EQ(files::read(stored), fresh);

    // Once fetched, the photo is taken from its file, which holds the fresh one.
    EXPECT_EQ(shown(avatar()), Size(2, 2));
    settle();
    // One refused and one successful request; the third avatar made none.
    EXPECT_EQ(server.requests("/img200x200/userphoto/7.jpg").size(), 2u);
}

}  // namespace
}  // namespace zorvic
