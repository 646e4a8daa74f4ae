/*
 * Takes a picture of each gallery name that passes the filter and then tiles the pictures into one
 * sheet. Worker threads share an atomic index and a failure count, and run a new Rig for each
 * name. The pictures reach the sheet through PNG files in the gallery folder, so the workers must
 * be done before it is drawn.
 */
#include "hosts/headless/gallery/gallery.h"

#include <atomic>
#include <thread>

#include "base/files.h"
#include "engine/render/display.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/storage/paths.h"
#include "engine/text/label.h"
#include "hosts/headless/rig/rig.h"
#include "hosts/headless/script/openings.h"

namespace zorvic {
namespace {

constexpr int kColumns = 10;
constexpr Size kCell{260, 480};
constexpr float kMargin = 10, kCaptionHeight = 26, kCaptionSize = 15;
constexpr Color kSheetColor{58, 62, 70};

std::string pictureFile(const DriveOptions& options, const std::string& name) {
    return options.galleryFolder + "/" + name + ".png";
}

bool savePicture(const DriveOptions& options, const std::string& name) {
    Rig rig(options);
    // The shot is skipped if opening failed, but finish() is called either way and its answer
    // decides the result.
    if (rig.run("open " + name)) rig.run("shot \"" + pictureFile(options, name) + "\"");
    const bool shown = rig.finish();
    std::printf("%s %s\n", shown ? "saved" : "FAILED", name.c_str());
    return shown;
}

void drawCell(RenderTexture* sheet, Vec2 corner, const std::string& name, const std::string& file) {
    Label* caption = Label::create(name, "", kCaptionSize);
    caption->setPosition(corner + Vec2{kCell.width / 2, kCaptionHeight / 2});
    sheet->draw(caption);

    auto image = Image::decode(files::read(file).value_or(""));
    // Without a readable picture the cell keeps its caption, so the gap can still be identified.
    if (!image) return;
    Sprite* picture = Sprite::createWithTexture(Texture::create(std::move(*image)));
    // The smaller ratio makes both sides fit into 250 by 444: a picture of 500 by 1000 gets
    // min(0.5, 0.444).
    picture->setScale(std::min((kCell.width - kMargin) / picture->getWidth(),
                               (kCell.height - kCaptionHeight - kMargin) / picture->getHeight()));
    picture->setAnchorPoint(Anchor::Bottom);
    picture->setPosition(corner + Vec2{kCell.width / 2, kCaptionHeight});
    sheet->draw(picture);
}

bool saveContactSheet(const DriveOptions& options, const std::vector<std::string>& names) {
    // The check for no names also prevents a division by zero below, where rows would be 0.
    if (names.empty() || !Display::openOffscreen()) return false;
    Paths::setFolders(service::builtResourceFolder(), options.galleryFolder);
    const int count = names.size();
    const int rows = (count + kColumns - 1) / kColumns;
    // Spreads the names evenly over the rows: 23 names need 3 rows, and then 8 columns are enough
    // instead of 10.
    const int columns = (count + rows - 1) / rows;
    RenderTexture* sheet = RenderTexture::create(columns * kCell.width, rows * kCell.height);
    sheet->clear(kSheetColor);
    for (int i = 0; i < count; ++i) {
        // Rows are counted from the bottom, so the first name goes into the top one: with 3 rows,
        // i = 0 is at {0, 2}.
        drawCell(sheet, kCell.at({i % columns, rows - 1 - i / columns}), names[i], pictureFile(options, names[i]));
    }
    const bool saved = files::write(pictureFile(options, "contact-sheet"), sheet->readPixels().encodePng());
    // What was made for the sheet is released while the display is still open.
    RefCounted::releasePending();
    Display::close();
    return saved;
}

}  // namespace

bool makeGallery(const DriveOptions& options) {
    std::vector<std::string> names = galleryNames();
    // An empty filter is found in any name, so it keeps them all.
    std::erase_if(names,
                  [&](const std::string& name) { return name.find(options.galleryFilter) == std::string::npos; });
    std::atomic<size_t> next = 0;
    std::atomic<int> failures = 0;
    const auto work = [&] {
        // The atomic increment hands an index to one worker only; a worker stops when its index is
        // past the end.
        for (size_t i = next++; i < names.size(); i = next++) failures += !savePicture(options, names[i]);
    };
    // Apps on one data folder would be in each other's way.
    const unsigned workers = options.device.dataFolder.empty() ? std::thread::hardware_concurrency() / 2 : 1;
    std::vector<std::jthread> others;
    // Starts at 1 because this thread works too. With 8 hardware threads there are 4 workers, 3 of
    // them started here; if the half comes to 0, this thread does everything.
    for (unsigned worker = 1; worker < workers; ++worker) others.emplace_back(work);
    work();
    // Destroying a jthread joins it, so the files and the failure count are complete after this.
    others.clear();
    // The sheet comes first in the condition, so it is made even when some pictures failed.
    return saveContactSheet(options, names) && failures == 0;
}

}  // namespace zorvic
