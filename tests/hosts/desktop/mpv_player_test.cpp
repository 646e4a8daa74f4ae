/*
 * Runs MpvPlayer against generated media and checks its events, its clock and the frames it draws.
 * The fixture gives it an offscreen context and a texture inside a framebuffer; runUntil polls the
 * player, has it draw into that texture and reads one pixel back, which tells the number of the
 * frame. Tests call open first, since it creates the player and starts the load, then give orders
 * and wait with one of the runUntil methods. Events and frames pile up in two lists that the tests
 * compare at the end.
 */
#include "hosts/desktop/mpv_player.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <thread>

#include "base/files.h"
#include "engine/render/display.h"
#include "hosts/common/subprocess.h"
#include "service/server.h"
#include "support/temp_dir.h"

namespace zorvic {
namespace {

using enum MediaPlayer::Event;
using testing::ElementsAre;

constexpr int kWidth = 64, kHeight = 32;
// Only a failing test waits this long.
constexpr std::chrono::seconds kPatience{90};

class MpvPlayerTest : public testing::Test {
protected:
    // The context must be open before the first GL call. The framebuffer stays bound afterwards,
    // so glReadPixels in readFrame reads from the texture that drawFrame fills.
    MpvPlayerTest() {
        EXPECT_TRUE(Display::openOffscreen());
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    ~MpvPlayerTest() override { Display::close(); }

    std::string path(const std::string& name) const { return folder.path() + name; }

    // Twenty frames in two seconds after one key frame. The top half of frame N has the brightness 12 N.
    std::string makeVideo() const {
        // The last frame, 19, has brightness 228, which still fits a byte. With scene cuts turned
        // off the brightness steps add no key frames, so a seek has to decode its way from the
        // start.
        EXPECT_TRUE(captureOutput(
            {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "color=s=64x32:r=10:d=2,format=gray,geq=lum='12*N*lt(Y,16)'",
             "-f", "lavfi", "-i", "sine=d=2", "-pix_fmt", "yuv420p", "-qp", "1", "-sc_threshold", "0", path("a.mp4")}));
        return path("a.mp4");
    }

    std::string makeSound() const {
        EXPECT_TRUE(captureOutput({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=d=0.6", path("a.mp3")}));
        return path("a.mp3");
    }

    // The handler is set before load, so an event raised inside load is recorded too. The list is
    // cleared after the old player is gone. The lambda reads online when it is called, not when
    // the player is made.
    void open(bool video, const std::string& source) {
        player = std::make_unique<MpvPlayer>(video, [this] { return online; });
        player->onEvent = [this](MediaPlayer::Event event) { events.push_back(event); };
        events.clear();
        player->load(source);
    }

    // The body runs once before the condition is looked at, so busy is fresh and not left over
    // from an earlier wait. A failed ASSERT_LT leaves this method but not the test that called it.
    void runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        do {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "frames: " << testing::PrintToString(frames);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            busy = MpvPlayer::pollAll();
            if (player->videoSize() != Size() && player->drawFrame(_texture, kWidth, kHeight)) readFrame();
        } while (!condition());
    }

    void runUntilQuiet() {
        runUntil([this] { return !busy; });
    }

    // Passing through the frame is not enough: the player must also have come to rest on it.
    void runUntilFrame(int number) {
        runUntil([=, this] { return !busy && !frames.empty() && frames.back() == number; });
    }

    TempDir folder;
    bool online = true;
    bool busy = false;
    std::vector<MediaPlayer::Event> events;
    std::vector<int> frames;
    std::unique_ptr<MpvPlayer> player;

private:
    // The pixel is in the first row, so it shows a number only if the top of the picture is drawn
    // there; the bottom half is black. Adding 6 rounds to the nearest step: 150 to 161 all give
    // frame 13.
    void readFrame() {
        uint8_t pixel[4] = {};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(pixel[3], 255);
        frames.push_back((pixel[0] + 6) / 12);
    }

    GLuint _texture = 0, _framebuffer = 0;
};

TEST_F(MpvPlayerTest, StreamsAVideoToItsEndAndPlaysItAgain) {
    makeVideo();
    const service::Server server({.mediaFolder = folder.path()});
    open(true, server.baseUrl() + "/media/a.mp4");
    player->setSpeed(2);
    player->play();
    runUntilFrame(19);
    EXPECT_THAT(events, ElementsAre(Playing, Completed));
    EXPECT_TRUE(std::ranges::is_sorted(frames));
    EXPECT_LT(frames.front(), frames.back());
    EXPECT_EQ(player->videoSize(), Size(kWidth, kHeight));
    EXPECT_NEAR(player->duration(), 2, 0.1);
    EXPECT_NEAR(player->position(), 2, 0.1);
    EXPECT_NEAR(player->buffered(), 2, 0.1);

    player->play();
    EXPECT_EQ(player->position(), 0);
    runUntilQuiet();
    EXPECT_THAT(events, ElementsAre(Playing, Completed, Playing, Completed));
    // The server is local to the test and would be gone before the fixture's player, so the player
    // is dropped first.
    player.reset();
}

TEST_F(MpvPlayerTest, ReportsAStreamThatBreaksOffAsAnError) {
    // With faststart the index stands at the front of the file, so the first half still opens and
    // plays, and the stream breaks off in the middle.
    ASSERT_TRUE(captureOutput(
        {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=d=6", "-movflags", "+faststart", path("long.m4a")}));
    const std::string whole = files::read(path("long.m4a")).value();
    files::write(path("long.m4a"), whole.substr(0, whole.size() / 2));
    const service::Server server({.mediaFolder = folder.path()});
    open(false, server.baseUrl() + "/media/long.m4a");
    player->setSpeed(4);
    player->play();
    runUntilQuiet();
    EXPECT_THAT(events, ElementsAre(Playing, Error));
    player.reset();
}

TEST_F(MpvPlayerTest, SeeksToTheExactFrameEvenBeforeTheLoadEnds) {
    open(true, makeVideo());
    // At ten frames a second 1.3 seconds is frame 13. Nothing is played here, so no Playing event
    // may appear.
    player->seek(1.3);
    runUntilFrame(13);
    EXPECT_NEAR(player->position(), 1.3, 0.01);

    // Of several seeks in a row the last one counts, and position reports its target at once,
    // before the frame is there.
    for (const double seconds : {0.2, 1.8, 0.7}) player->seek(seconds);
    EXPECT_EQ(player->position(), 0.7);
    runUntilFrame(7);
    EXPECT_NEAR(player->position(), 0.7, 0.01);

    player->stop();
    runUntilFrame(0);
    // A seek past the end of the two seconds must not count as a completed play.
    player->seek(100);
    runUntilQuiet();
    EXPECT_THAT(events, ElementsAre(Stopped));
}

TEST_F(MpvPlayerTest, EndsASoundOnceForEachPlayAndNeverWhileItLoops) {
    open(false, makeSound());
    for (int round = 0; round < 2; ++round) {
        player->seek(0);
        player->play();
        runUntilQuiet();
        EXPECT_GT(player->position(), 0.5);
    }
    EXPECT_THAT(events, ElementsAre(Playing, Completed, Playing, Completed));

    player->setLoop(true);
    player->play();
    double furthest = 0;
    // The position falling more than 0.1 behind its furthest point shows that the sound has
    // started over.
    runUntil([&] { return (furthest = std::max(furthest, player->position())) > player->position() + 0.1; });
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(MpvPlayerTest, TakesANewSourceInPlaceOfTheOld) {
    // The first source does not exist, yet its failure must not surface once another load has
    // replaced it.
    open(true, path("missing.mp4"));
    player->load(makeVideo());
    player->seek(0.5);
    runUntilFrame(5);
    player->load(path("a.mp4"));
    player->seek(1);
    runUntilFrame(10);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(MpvPlayerTest, RefusesWhatIsNotAPlainSource) {
    const std::string sound = makeSound();
    files::write(path("list.m3u"), "#EXTM3U\n" + sound + "\n");
    files::write(path("junk.mp3"), "not a sound");
    // The list and the last two sources lead to sound that could be played, so an error shows that
    // the form of the source was refused.
    for (const std::string& source :
         {path("missing.mp3"), path("junk.mp3"), path("list.m3u"), "file://" + sound, std::string("av://lavfi:sine")}) {
        open(false, source);
        runUntilQuiet();
        EXPECT_THAT(events, ElementsAre(Error)) << source;
    }
    online = false;
    // Without a network the error comes from within load, so there is no wait before the check.
    open(false, "https://example.com/a.mp3");
    EXPECT_THAT(events, ElementsAre(Error));
}

}  // namespace
}  // namespace zorvic
