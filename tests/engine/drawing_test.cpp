/*
 * Draws small scenes on a stage of 100 by 100 and checks the resulting pixels, so the whole path
 * from nodes through batches and textures to the screen is covered. Helpers build pictures in
 * memory, save them as files, place nodes and read single pixels. Exact comparison is used where
 * no rounding is expected, and IsAbout where blending or filtering may round. Some tests look at
 * the recorded batches, the held memory or the texture names instead, because pixels alone would
 * not show the difference.
 */
#include "base/files.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/display.h"
#include "engine/render/draw_node.h"
#include "engine/render/gradient_layer.h"
#include "engine/render/nine_patch.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/rounded_box.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "engine/storage/paths.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "support/engine_test.h"

namespace zorvic {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr int kSide = 100;

// Allows a difference of 4 per channel, which leaves room for rounding. The channels are listed as
// int so that a failure prints numbers, not characters.
MATCHER_P(IsAbout, color, "") {
    *result_listener << testing::PrintToString(std::vector<int>{arg.r, arg.g, arg.b, arg.a});
    const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

// Fills the picture row by row from the top, four bytes per pixel. With a width of 100, i = 250 is
// x 50 in row 2.
Image picture(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        const Color color = colorAt(i % width, i / width);
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
    return image;
}

// Red and green above blue and white.
Image quarters() {
    return picture(kSide, kSide, [](int x, int y) {
        // The index is the column plus twice the row of the quarter: x 70, y 20 gives 1 + 0,
        // green, and x 20, y 70 gives 0 + 2, blue.
        return std::array{kRed, kGreen, kBlue, Color::White}[x / (kSide / 2) + 2 * (y / (kSide / 2))];
    });
}

class DrawingTest : public EngineTest {
protected:
    // Stage and picture sides are equal, so one unit is one pixel and expected positions can be
    // read straight from the code.
    DrawingTest() { Stage::setVisibleSize({kSide, kSide}); }
    ~DrawingTest() override { Display::close(); }

    // y counts from the bottom.
    static Color pixel(int x, int y) { return Display::screenshot().at(x, kSide - 1 - y); }

    template <class T>
    static T* centred(T* node) {
        node->setPosition(kSide / 2, kSide / 2);
        return show(node);
    }
    // The layer is not in the scene yet; the caller shows it, adds it to a node or uses it as a
    // stencil.
    static Node* patch(Color color, const Rect& rect) {
        Node* layer = ColorLayer::create(color, rect.size);
        layer->setPosition(rect.origin);
        return layer;
    }
    // Visits the scene with a renderer of its own, so batches can be counted without drawing a
    // frame.
    static DrawList record() {
        Renderer renderer(Stage::visibleSize());
        scene()->visit(renderer, {});
        return renderer.finish();
    }
    std::string save(const std::string& name, const std::string& bytes) {
        files::write(Paths::writable() + name, bytes);
        return Paths::writable() + name;
    }
};

TEST_F(DrawingTest, LayersBlendInOrderAndAreClipped) {
    show(ColorLayer::create(kRed));
    Layout* window = show(Layout::create({50, 30}));
    window->setClippingEnabled(true);
    window->addChild(ColorLayer::create(kBlue.withAlpha(128)));
    // Blue with alpha 128 over red leaves 255 - 128 = 127 of the red. This is the last pixel
    // inside the 50 by 30 window; the next two checks are the first ones outside it, to the right
    // and above.
    EXPECT_THAT(pixel(49, 29), IsAbout(Color(127, 0, 128)));
    EXPECT_EQ(pixel(50, 29), kRed);
    EXPECT_EQ(pixel(49, 30), kRed);

    // The direction points left, so the gradient starts with full green at the right edge and is
    // half transparent in the middle.
    show(GradientLayer::create(kGreen, kGreen.withAlpha(0), {-1, 0}));
    EXPECT_THAT(pixel(99, 90), IsAbout(kGreen));
    EXPECT_THAT(pixel(50, 90), IsAbout(Color(127, 128, 0)));
}

TEST_F(DrawingTest, SpritesShowTheirPictureUprightFlippedCutAndTinted) {
    Sprite* sprite = centred(Sprite::create(save("quarters.png", quarters().encodePng())));
    // The picture covers the stage one to one, so no filtering takes place and the pixels must
    // match exactly.
    EXPECT_EQ(Display::screenshot().pixels, quarters().pixels);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixel(0, 99), kGreen);
    // A radius of half the side leaves a circle. Pixel (5, 94) is about 63 from the centre and is
    // cut off; (20, 80) is about 42 away and stays.
    sprite->setCornerRadius(50);
    EXPECT_EQ(pixel(5, 94), Color::Black);
    EXPECT_EQ(pixel(20, 80), kGreen);

    sprite->runAction(sprite->animateFrames({{0, 50, 50, 50}, {50, 50, 50, 50}}, 1));
    wait(0.5f);
    EXPECT_EQ(pixel(40, 60), kBlue);
    wait(2);
    // After 2.5 seconds the white quarter is showing, and a tint multiplied with white gives the
    // tint itself.
    sprite->setColor({10, 20, 30});
    EXPECT_THAT(pixel(40, 60), IsAbout(Color(10, 20, 30)));
}

TEST_F(DrawingTest, ShrunkPicturesAreAveragedWithoutDarkFringes) {
    show(ColorLayer::create(Color::White));
    // One column in four is red, so a quarter of the colour covers the white: 255 * 3 / 4 is 191
    // for green and blue. If the transparent columns added their own black, the result would be
    // darker.
    const Image stripes = picture(256, 256, [](int x, int) { return x % 4 == 0 ? kRed : Color::Transparent; });
    centred(Sprite::createWithTexture(Texture::create(stripes)))->setScale(0.11f);
    for (int x = 45; x < 55; ++x) EXPECT_THAT(pixel(x, 50), IsAbout(Color(255, 191, 191)));
}

// The first is shrunk when it reaches OpenGL, so its mipmaps are made here; the second's are made by the driver.
TEST_F(DrawingTest, ShrunkPicturesOfAnySizeLookAsTheDriverShrinksThem) {
    show(ColorLayer::create(Color::White));
    // Odd sides do not halve evenly, and a height of 1 cannot shrink further while the width still
    // does.
    for (const auto& [width, height] : {std::pair{301, 299}, {300, 300}, {257, 1}}) {
        const Image stripes = picture(width, height, [](int x, int y) {
            return std::array{kRed, kGreen.withAlpha(128), Color::Transparent, kBlue}[(x / 3 + y / 2) % 4];
        });
        Sprite* sprite = centred(Sprite::createWithTexture(Texture::create(stripes)));
        sprite->setScale(0.2f);
        const Image ours = Display::screenshot();
        sprite->setScale(1);
        // A new texture is needed, because the first one already carries the mipmaps made for it.
        sprite->setTexture(Texture::create(stripes));
        // Drawn for its effect alone: the texture reaches OpenGL at full size, before the sprite
        // is shrunk.
        Display::screenshot();
        sprite->setScale(0.2f);
        const Image theDrivers = Display::screenshot();
        sprite->removeFromParent();
        for (int i = 0; i < kSide * kSide; ++i) {
            // ASSERT stops at the first wrong pixel instead of reporting up to 10000 of them.
            ASSERT_THAT(ours.at(i % kSide, i / kSide), IsAbout(theDrivers.at(i % kSide, i / kSide)))
                << width << "x" << height << " at " << i % kSide << ", " << i / kSide;
        }
    }
}

TEST_F(DrawingTest, NinePatchKeepsItsCornersDownToNothing) {
    const Image frame = picture(30, 30, [](int x, int y) { return x < 10 && y < 10 ? kRed : kBlue; });
    NinePatch* nine = centred(NinePatch::create(save("frame.png", frame.encodePng())));
    nine->setContentSize({kSide, kSide});
    EXPECT_EQ(pixel(9, 90), kRed);
    // Plain stretching from 30 to 100 would make the red corner about 33 wide and cover this
    // pixel; a kept corner ends at 10.
    EXPECT_EQ(pixel(15, 90), kBlue);
    // Two corners of 10 do not fit side by side in 10, so they have to shrink. The patch covers 45
    // to 54 and must not spill over to 44.
    nine->setContentSize({10, 10});
    EXPECT_EQ(pixel(46, 53), kRed);
    EXPECT_EQ(pixel(44, 53), Color::Black);
    nine->setContentSize({});
    EXPECT_EQ(pixel(50, 50), Color::Black);
}

TEST_F(DrawingTest, RoundedBoxesHaveSharpSidesAndSmoothCorners) {
    // Centred on 50, a width of 81 puts the left side at 9.5, between pixels. The box has to start
    // cleanly at 10, with two pixels of border before the red.
    RoundedBox* box = centred(RoundedBox::create({81, 80}, 30, kRed));
    box->setBorder(2, kBlue);
    // Corners that are not named stay rounded: (12, 12) at the lower left is empty, while (90, 89)
    // at the square upper right has its border.
    box->setRoundedCorners({.topRight = false});
    EXPECT_THAT((std::array{pixel(9, 50), pixel(10, 50), pixel(11, 50), pixel(12, 50), pixel(12, 12), pixel(90, 89)}),
                testing::ElementsAre(Color::Black, kBlue, kBlue, kRed, Color::Black, kBlue));
    // The pixel is about 29.7 from the corner's centre at (40, 40), almost on the radius of 30, so
    // it is partly covered and its blue lies between the extremes.
    EXPECT_THAT(pixel(18, 19).b, testing::AllOf(testing::Gt(30), testing::Lt(225)));
}

TEST_F(DrawingTest, FansFillSectorsUpToAFullTurnEvenly) {
    constexpr Color kHalfRed{128, 0, 0};
    DrawNode* node = centred(DrawNode::create());
    const auto drawSector = [node](int degrees) {
        // The first point is the centre; the arc then starts at the top and goes clockwise in
        // steps of 10 degrees. At 270 degrees the upper left quarter stays empty, which makes the
        // polygon concave.
        std::vector<Vec2> points{{}};
        for (int angle = 0; angle <= degrees; angle += 10) {
            points.push_back(Vec2{std::sin(angle * M_PI / 180), std::cos(angle * M_PI / 180)} * 40);
        }
        node->clear();
        // The colour is half transparent so that a spot covered twice would come out brighter than
        // kHalfRed.
        node->drawPolygon(points, kRed.withAlpha(128));
    };
    drawSector(270);
    EXPECT_THAT(pixel(30, 30), IsAbout(kHalfRed));
    EXPECT_EQ(pixel(30, 70), Color::Black);
    // The first and last edges of the full turn meet on the vertical line above the centre. Half a
    // pixel moves that line through the middle of column 50, where a gap or an overlap would show.
    node->setPositionX(50.5f);
    drawSector(360);
    for (int x = 47; x < 53; ++x) EXPECT_THAT(pixel(x, 70), IsAbout(kHalfRed));
}

TEST_F(DrawingTest, StencilsNestInvertAndLeaveNoTrace) {
    Node* stencil = patch(Color::White, {0, 0, 60, kSide});
    // Children of a stencil count as part of it. This one has an alpha of 50 / 255, about 0.2,
    // which the default threshold rejects and the 0.1 set below lets through.
    stencil->addChild(patch(Color::White.withAlpha(50), {60, 0, 20, kSide}));
    ClippingNode* outer = show(ClippingNode::create(stencil));
    ClippingNode* inner = ClippingNode::create(patch(Color::White, {0, 0, kSide, 50}));
    // Inverted, the inner stencil hides the lower half, so red remains where the outer stencil and
    // the upper half meet.
    inner->setInverted(true);
    inner->addChild(ColorLayer::create(kRed));
    outer->addChild(inner);
    EXPECT_EQ(pixel(30, 70), kRed);
    EXPECT_EQ(pixel(30, 30), Color::Black);
    EXPECT_EQ(pixel(70, 70), Color::Black);
    outer->setAlphaThreshold(0.1f);
    EXPECT_EQ(pixel(70, 70), kRed);

    show(ClippingNode::create(patch(Color::White, {90, 0, 10, 10})))->addChild(ColorLayer::create(kGreen));
    // An alpha of 1 is too weak to count as stencil, so blue may appear here only if marks of the
    // earlier stencils were left behind.
    show(ClippingNode::create(patch(Color::Black.withAlpha(1), {0, 0, 50, 50})))->addChild(ColorLayer::create(kBlue));
    EXPECT_EQ(pixel(95, 5), kGreen);
    EXPECT_EQ(pixel(30, 30), Color::Black);
}

TEST_F(DrawingTest, RenderTextureIsUprightAndItsTextureOutlivesIt) {
    RenderTexture* canvas = RenderTexture::create(kSide, kSide);
    canvas->draw(patch(kRed.withAlpha(128), {0, 0, kSide, 10}));
    // Rows of an image count from the top, so row 95 lies in the patch at the bottom. The red is a
    // full 255, not multiplied by its alpha.
    EXPECT_THAT(canvas->readPixels().at(5, 95), IsAbout(kRed.withAlpha(128)));
    show(ColorLayer::create(kBlue));
    centred(Sprite::createWithTexture(canvas->getTexture()));
    // Nothing but the sprite holds on to the texture now; the canvas may go in this step, and the
    // picture must stay.
    step();
    EXPECT_THAT(pixel(5, 5), IsAbout(Color(128, 0, 127)));
    EXPECT_EQ(pixel(5, 95), kBlue);
}

TEST_F(DrawingTest, EachSpriteHasItsOwnUniformsAndABrokenShaderDrawsPlainly) {
    const std::string shader = save("paint.fsh", "uniform lowp vec3 c; void main() { gl_FragColor = vec4(c, 1.0); }");
    Texture* texture = Texture::create(quarters());
    for (const float x : {0, 1}) {
        Sprite* sprite = show(Sprite::createWithTexture(texture));
        // Sprites are centred on their position, so those at 0 and 100 meet at x 50 and each fills
        // half of the lower part.
        sprite->setPositionX(x * kSide);
        sprite->setShader(shader);
        // Both sprites share texture and shader, so values kept with either of those would give
        // the two the same colour.
        sprite->setUniform("c", {x, 1, 1 - x});
    }
    Sprite* broken = show(Sprite::createWithTexture(texture));
    broken->setPositionY(kSide);
    broken->setShader(save("broken.fsh", "nonsense"));
    EXPECT_EQ(pixel(10, 10), Color(0, 255, 255));
    EXPECT_EQ(pixel(90, 10), Color(255, 255, 0));
    // The broken shader is ignored and the plain picture shows; this pixel falls into its lower
    // right quarter, which is white.
    EXPECT_EQ(pixel(10, 90), Color::White);
}

TEST_F(DrawingTest, ScaledTextIsAsCrispAsTextOfThatSizeAndLettersTakeColours) {
    const auto shot = [](float size, float scale) {
        scene()->removeAllChildren();
        Label* label = show(Label::create("■■", "", size));
        // With a corner as anchor, both labels start at the same point, whatever their scale.
        label->setAnchorPoint(Anchor::BottomLeft);
        label->setScale(scale);
        label->setLetterColor(1, kRed);
        label->setLetterOpacity(1, 128);
        return Display::screenshot();
    };
    // Size 10 at scale 4 must give the very pixels of size 40, so letters have to be drawn at
    // their final size, not enlarged.
    const Image scaled = shot(10, 4);
    EXPECT_EQ(scaled.pixels, shot(40, 1).pixels);
    // The last shot left the label of size 40 at scale 1, so the boxes of its letters are in stage
    // units.
    const auto* label = static_cast<Label*>(scene()->getChildren().front().get());
    EXPECT_EQ(pixel(label->getLetter(0)->box.center().x, 24), Color::White);
    EXPECT_THAT(pixel(label->getLetter(1)->box.center().x, 24), IsAbout(Color(128, 0, 0)));
}

TEST_F(DrawingTest, TextSurvivesTheAtlasFillingUp) {
    Label* label = centred(Label::create("WM@", "", 30));
    const Image before = Display::screenshot();
    // Runs through 200 large sizes and draws a frame for each, so that the atlas runs out of room
    // for the letters of size 30 and has to make them again.
    for (float size = 150; size < 250; size += 0.5f) {
        label->setFontSize(size);
        Display::drawFrame();
    }
    label->setFontSize(30);
    EXPECT_EQ(Display::screenshot().pixels, before.pixels);
}

TEST_F(DrawingTest, AGlyphTallerThanTheFirstPageShowsAsWellFirstAsLater) {
    const auto shot = [](const std::string& before) {
        // Starts from an empty atlas. An empty text puts nothing into it, so the tall glyph comes
        // first; with "a" a page exists before it.
        GlyphAtlas::clear();
        Label* small = centred(Label::create(before, "", 10));
        Display::screenshot();
        small->removeFromParent();
        Label* tall = centred(Label::create("|", "", GlyphAtlas::kMaxSize));
        const Image image = Display::screenshot();
        tall->removeFromParent();
        return image;
    };
    const Image first = shot(""), later = shot("a");
    // Two empty pictures would be equal as well, so the glyph must be seen to be there.
    EXPECT_NE(first.at(kSide / 2, kSide / 2), Color::Black);
    EXPECT_EQ(first.pixels, later.pixels);
}

TEST_F(DrawingTest, OnlyFramesThatLookDifferentAreDrawn) {
    Node* shown = show(patch(kRed, {0, 0, 10, 10}));
    // At x 200 the patch lies beyond the stage, so moving it must not cause a drawing.
    Node* outside = show(patch(kRed, {200, 0, 10, 10}));
    RenderTexture* canvas = RenderTexture::create(10, 10);
    centred(Sprite::createWithTexture(canvas->getTexture()));
    EXPECT_TRUE(Display::drawFrame());
    EXPECT_FALSE(Display::drawFrame());
    outside->setPositionY(50);
    EXPECT_FALSE(Display::drawFrame());
    // With true the frame is drawn even though nothing has changed.
    EXPECT_TRUE(Display::drawFrame(true));
    shown->setPositionY(50);
    EXPECT_TRUE(Display::drawFrame());
    // No node changes here, just the content of a texture that is on show, and that must count as
    // a change too.
    canvas->clear(kBlue);
    EXPECT_TRUE(Display::drawFrame());
}

TEST_F(DrawingTest, RowsAreBatchedAndCoveredNodesDropped) {
    for (int row = 0; row < 5; ++row) {
        Node* background = show(patch(kBlue, {0, row * 20.f, kSide, 20}));
        Label* title = Label::create("row", "", 10);
        title->setPosition(50, 10);
        background->addChild(title);
    }
    // The rows do not overlap, so the five backgrounds can go into one batch and the five titles
    // into another.
    EXPECT_EQ(record().batches.size(), 2);
    show(patch(kGreen, {0, 0, kSide, 15}));
    EXPECT_EQ(record().batches.size(), 3) << "it lies over text, so it cannot join the backgrounds";
    show(ColorLayer::create(kRed));
    // An opaque layer over the whole stage hides the rest and needs no batch itself; the pixel
    // check confirms that its colour still appears.
    EXPECT_THAT(record().batches, testing::IsEmpty());
    EXPECT_EQ(pixel(50, 10), kRed);
}

TEST_F(DrawingTest, BadPicturesAreFailedLoadsThatAreReported) {
    const std::string png = quarters().encodePng();
    const std::vector<std::string> bad{"missing.png", save("cut.png", png.substr(0, png.size() / 2)),
                                       save("junk.jpg", "\xFF\xD8junk"),
                                       save("huge.png", Image::blank(Image::kMaxSide + 1, 1).encodePng())};
    std::vector<std::string> reported;
    TextureCache::setFailureHandler([&](const std::string& file) { reported.push_back(file); });
    for (const std::string& file : bad) EXPECT_EQ(Sprite::create(file), nullptr) << file;
    // An empty name loads nothing but is not a failure: the reported list must hold the four bad
    // files and no more.
    EXPECT_EQ(TextureCache::load(""), nullptr);
    // The handler refers to a local list and is kept outside the test, so it has to be removed
    // before the test ends.
    TextureCache::setFailureHandler({});
    EXPECT_EQ(reported, bad);

    std::map<std::string, Texture*> loaded;
    const std::string good = save("good.png", png);
    for (const std::string& file : {good, bad[1]}) {
        // The file name is captured by value because the callback runs in settle(), after the
        // loop. A failed load must call back too, with nullptr.
        TextureCache::loadAsync(file, [&, file](Texture* texture) { loaded[file] = texture; });
    }
    settle();
    // A later load of the same file returns the texture that the asynchronous load made, so the
    // pointers can be compared.
    EXPECT_EQ(loaded, (decltype(loaded){{good, TextureCache::load(good)}, {bad[1], nullptr}}));
}

TEST_F(DrawingTest, LargePicturesReadAheadShowTheSamePixelsAreDroppedUnlessDrawnSoonAndMayGoFirst) {
    constexpr int kLarge = 300;
    const Image large = picture(kLarge, kLarge, [](int x, int y) {
        return std::array{kRed, kGreen.withAlpha(128), Color::Transparent}[(x / 7 + y / 5) % 3];
    });
    const std::string file = save("large.png", large.encodePng());
    // The size is given but no pixels, so these have to come from the file when they are needed.
    const auto fromFile = [&] { return Texture::createForFile(file, {kLarge, kLarge, {}}); };
    Sprite* sprite = centred(Sprite::createWithTexture(Texture::create(large)));
    const Image expected = Display::screenshot();

    // Once read, the picture no longer needs its file.
    Ref<Texture> read = fromFile();
    read->readAhead();
    settle();
    files::remove(file);
    sprite->setTexture(read);
    EXPECT_EQ(Display::screenshot().pixels, expected.pixels);

    // Unless it is drawn soon, it needs the file again.
    save("large.png", large.encodePng());
    Ref<Texture> unused = fromFile();
    unused->readAhead();
    settle();
    files::remove(file);
    // Three forced frames pass without using the texture, so what was read ahead is dropped. The
    // file is gone as well, and the picture cannot appear.
    for (int frame = 0; frame < 3; ++frame) Display::drawFrame(true);
    sprite->setTexture(unused);
    EXPECT_NE(Display::screenshot().pixels, expected.pixels);

    save("large.png", large.encodePng());
    // Nobody keeps this texture, so it may go while its file is still being read. Getting through
    // settle() unharmed is the check.
    fromFile()->readAhead();
    step();
    settle();
}

TEST_F(DrawingTest, IdleFileTexturesGiveUpTheirMemoryAndComeBack) {
    Sprite* first = centred(Sprite::create(save("first.png", quarters().encodePng())));
    Display::drawFrame();
    // A hidden sprite leaves its texture unused, which makes the texture a candidate for giving up
    // its memory.
    first->setVisible(false);
    Display::drawFrame();
    const std::string large = Image::blank(2048, 2048).encodePng();
    // Each picture takes 2048 * 2048 * 4 bytes, 16 MiB, so five ask for 80 MiB where 32 are kept.
    for (int i = 0; i < 5; ++i) TextureCache::load(save(std::to_string(i), large));
    Display::drawFrame(true);
    // Two large pictures fill the 32 MiB exactly, which leaves no room for the first one; it has
    // to be read from its file again below.
    EXPECT_EQ(Texture::fileBytesHeld(), 32 << 20);
    first->setVisible(true);
    EXPECT_EQ(pixel(0, 99), kRed);
}

TEST_F(DrawingTest, ABlankTextureShowsNothingOfTheTrimmedOneWhoseStorageItTakes) {
    // Hides the outer kSide within this test.
    constexpr int kSide = 37;
    const Image white{kSide, kSide, std::vector<uint8_t>(kSide * kSide * Image::kChannels, 255)};
    Texture* trimmed = TextureCache::load(save("white.png", white.encodePng()));
    const unsigned storage = trimmed->glName();
    // Begins a new frame so that the white texture no longer counts as used in the current one and
    // may be trimmed by the 48 MiB loaded next.
    Texture::beginFrame();
    const std::string large = Image::blank(2048, 2048).encodePng();
    for (int i = 0; i < 3; ++i) TextureCache::load(save(std::to_string(i), large));

    RenderTexture* blank = RenderTexture::create(kSide, kSide);
    // Without the same storage the next check would prove nothing, since new storage holds no
    // white pixels that could show through.
    ASSERT_EQ(blank->getTexture()->glName(), storage);
    EXPECT_EQ(blank->readPixels().pixels, Image::blank(kSide, kSide).pixels);
}

}  // namespace
}  // namespace zorvic
