/*
 * Drives AudioPlayer against the fixture's java object, which answers and logs the calls that
 * players make, and a server that supplies sounds. Plays, ends and releases are then checked by
 * counting the logged calls and looking at the players that are left.
 */
#include "core/media/audio_player.h"

#include "support/core_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using Event = AudioPlayer::PlayEvent;

class Audio : public CoreTest {
protected:
    static AudioPlayer autoReleased(const Node* owner) {
        const AudioPlayer player = AudioPlayer::create(owner);
        player.setAutoRelease(true);
        return player;
    }
};

TEST_F(Audio, AUrlStreamsUntilItIsCached) {
    server.reply("/give-up.mp3", "sound");
    const AudioPlayer player = AudioPlayer::create(nullptr);
    // The missing sound streams in all 3 rounds. The other one streams in rounds 1 and 2, since
    // round 1 does not cache and round 2 starts before the file exists: 3 + 2 = 5 streams, then
    // one play from the file.
    for (const bool cache : {false, true, true}) {
        player.playURL(server.url("/give up.mp3"), cache);
        player.playURL(server.url("/missing.mp3"), cache);
        settle();
    }
    EXPECT_EQ(server.requests("/give-up.mp3").size(), 1U);
    EXPECT_EQ(java.calls("createWithURL").size(), 5U);
    ASSERT_EQ(java.calls("createWithFile").size(), 1U);
    EXPECT_EQ(files::read(std::get<std::string>(java.calls("createWithFile")[0][1])), "sound");
    // In this folder a space becomes %20, while the space of "/give up.mp3" above becomes a
    // hyphen.
    EXPECT_EQ(AudioPlayer::process_url_string("/vocalware_hugh_UK/a b"), "/vocalware_hugh_UK/a%20b");
}

TEST_F(Audio, PlaySendsTheSettingsAndResumeDoesNot) {
    const AudioPlayer player = AudioPlayer::create(nullptr);
    std::vector<Event> events;
    player.setPlayEventCallback([&](Event event) { events.push_back(event); });
    player.seekTo(12.5F);
    player.play();
    player.resume();
    // With no answer from play there is no second Started event, and getDuration() falls back to
    // -1.
    java.handle("play", [](const auto&) { return std::nullopt; });
    java.handle("getDuration", [](const auto&) { return std::nullopt; });
    java.answer("getCurrentPlayback", 1500);
    player.play();

    EXPECT_EQ(java.calls("setCurrentTime"), std::vector(3, Java::Arguments{player.id(), 12500}));
    EXPECT_THAT(events, ElementsAre(Event::Started));
    EXPECT_EQ(player.getDuration(), -1);
    EXPECT_EQ(player.getCurrentPlayback(), 1.5F);
}

TEST_F(Audio, OnlyAutoReleasePlayersGoWithTheirOwnerOrTheirEnd) {
    const AudioPlayer kept = AudioPlayer::create(scene());
    const AudioPlayer looping = autoReleased(nullptr);
    looping.setLoop(true);
    const AudioPlayer replaced = autoReleased(scene());
    // A second auto-release player for the same owner releases replaced, which gets no end event.
    // kept has that owner too, but stays because it lacks auto-release.
    const AudioPlayer ending = autoReleased(scene());
    for (const AudioPlayer& player : {kept, looping, ending}) AudioPlayer::endPlayEvent(player.id());

    EXPECT_THAT(AudioPlayer::players(), ElementsAre(kept, looping));
    EXPECT_THAT(java.calls("dealloc"), ElementsAre(Java::Arguments{replaced.id()}, Java::Arguments{ending.id()}));
}

TEST_F(Audio, AReleasedPlayerIsHarmlessAndItsLateEndReachesNoOther) {
    const AudioPlayer first = autoReleased(nullptr);
    AudioPlayer second;
    // held is read after the callback has created another player, so the captures must stay alive
    // until the callback returns.
    first.setPlayEventCallback([&, held = std::make_shared<int>(7)](Event) {
        second = AudioPlayer::createExclusive(nullptr);
        EXPECT_EQ(*held, 7);
    });
    AudioPlayer::endPlayEvent(first.id());
    // This id no longer names a player, so the repeated end does nothing, and neither do the two
    // calls on the empty handle.
    AudioPlayer::endPlayEvent(first.id());
    first.playURL("http://example.com/a.mp3", true);
    first.release();

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(java.calls("play").empty());
    EXPECT_EQ(java.calls("dealloc").size(), 1U);
}

}  // namespace
}  // namespace zorvic
