#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <future>

#include "engine/actions/ui_thread.h"
#include "engine/render/gl/context.h"

namespace zorvic {
namespace {

constexpr size_t kFileBudget = size_t{32} << 20;
// Down to here, blending four neighbours leaves no pixel out.
constexpr float kSmallestLinearScale = 0.5f;
constexpr float kSameSize = 0.01f;
// Smaller pictures are read sooner than a worker starts.
constexpr int kSmallestRead = 256 * 256;
// A picture read ahead that is not drawn by then gives its pixels up again.
constexpr uint64_t kFramesOfReading = 2;

// Never destroyed: a static elsewhere may still hold a texture at exit.
auto& textures = *new std::set<Texture*>;
uint64_t uses = 0;
uint64_t frame = 1;

// The OpenGL storage of textures that were trimmed last, for the next ones of that size. A long list goes through
// pictures of one size, and a software driver on glibc never finds the aligned block that the last one has freed.
struct Spare {
    Size size;
    GLuint name;
};
constexpr size_t kMostSpares = 4;
auto& spares = *new std::deque<Spare>;

void dropSparesBeyond(size_t count) {
    for (; spares.size() > count; spares.pop_front()) glDeleteTextures(1, &spares.front().name);
}

// A texture of that size with undefined content.
GLuint bindStorage(int width, int height) {
    GLuint name = 0;
    if (const auto spare = std::ranges::find(spares, Size(width, height), &Spare::size); spare != spares.end()) {
        name = spare->name;
        spares.erase(spare);
        glBindTexture(GL_TEXTURE_2D, name);
        return name;
    }
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

void fillBound(int x, int y, const Image& patch) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, Image::kChannels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.data());
}

// Where each pixel of a level falls on the one above: between two of its pixels, with the second's weight in 256ths.
// OpenGL spreads both levels over the same square, so an odd last row or column is shared out, not dropped.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> result;
    for (int index = 0; index < to; ++index) {
        const double centre = (index + 0.5) * from / to - 0.5;
        const int first = std::clamp(static_cast<int>(std::floor(centre)), 0, from - 1);
        const int weight = std::clamp(static_cast<int>(std::lround((centre - first) * 256)), 0, 256);
        result.push_back({first, std::min(first + 1, from - 1), weight});
    }
    return result;
}

// Each pixel blends the premultiplied ones around its centre: the four that it covers when the sides are even.
Image halved(const Image& image) {
    constexpr int kChannels = Image::kChannels;
    Image half = Image::blank(std::max(1, image.width / 2), std::max(1, image.height / 2));
    const std::vector<Tap> columns = taps(image.width, half.width), rows = taps(image.height, half.height);
    const auto at = [&](int x, int y) { return &image.pixels[(static_cast<size_t>(y) * image.width + x) * kChannels]; };
    uint8_t* target = half.pixels.data();
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            const std::array corners{at(column.first, row.first), at(column.second, row.first),
                                     at(column.first, row.second), at(column.second, row.second)};
            const std::array weights{(256 - column.weight) * (256 - row.weight), column.weight * (256 - row.weight),
                                     (256 - column.weight) * row.weight, column.weight * row.weight};
            for (int channel = 0; channel < kChannels; ++channel, ++target) {
                int sum = 1 << 15;
                for (int corner = 0; corner < 4; ++corner) sum += corners[corner][channel] * weights[corner];
                *target = static_cast<uint8_t>(sum >> 16);
            }
        }
    }
    return half;
}

// Made here and not by glGenerateMipmap, since a software driver compiles shaders for its own, which costs a hundred
// milliseconds the first time.
void fillMipmapsBound(const Image& image) {
    const Image* above = &image;
    Image level;
    for (int index = 1; above->width > 1 || above->height > 1; ++index, above = &level) {
        level = halved(*above);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

// In strips, since megabytes of fresh memory cost more than the calls do.
void clearBound(int width, int height) {
    constexpr int kStripRows = 16;
    const Image strip = Image::blank(width, std::min(kStripRows, height));
    for (int y = 0; y < height; y += strip.height) fillBound(0, std::min(y, height - strip.height), strip);
}

// A picture in the form that OpenGL holds, and whether every pixel of it is opaque.
struct Prepared {
    Image image;
    bool opaque = false;
};

std::optional<Prepared> prepare(std::optional<Image> image) {
    if (!image) return {};
    const bool opaque = !image->pixels.empty() && image->premultiply();
    return Prepared{std::move(*image), opaque};
}

}  // namespace

// What a worker is reading for the texture. The worker holds the other end, so the texture may go first.
struct Texture::Reading {
    std::future<std::optional<Prepared>> result;
    uint64_t frame = 0;
};

Texture::Texture(std::string path, Image image) : _path(std::move(path)), _image(std::move(image)), _lastUse(++uses) {
    textures.insert(this);
}

Texture::~Texture() {
    unload();
    textures.erase(this);
}

Texture* Texture::create(Image image) {
    return createForFile({}, std::move(image));
}

Texture* Texture::createBlank(int width, int height) {
    return create({std::clamp(width, 1, Image::kMaxSide), std::clamp(height, 1, Image::kMaxSide), {}});
}

Texture* Texture::createForFile(std::string path, Image image) {
    return autorelease(new Texture(std::move(path), std::move(image)));
}

unsigned Texture::glName() {
    if (!_name) upload();
    ++_revision;
    _opaque = false;
    _hasMipmaps = false;
    return _name;
}

void Texture::fill(int x, int y, const Image& patch) {
    if (bind(Filter::Nearest)) fillBound(x, y, patch);
}

Texture::Filter Texture::filterFor(Size source, Size shown, const Affine& toWorld) {
    const Vec2 scale = toWorld.scale();
    const Size pixels{shown.width * scale.x, shown.height * scale.y};
    const bool sameSize = std::abs(pixels.width - source.width) + std::abs(pixels.height - source.height) < kSameSize;
    if (sameSize && toWorld.isUpright()) return Filter::Nearest;
    const bool small =
        pixels.width < source.width * kSmallestLinearScale && pixels.height < source.height * kSmallestLinearScale;
    return small ? Filter::Mipmap : Filter::Linear;
}

Rect Texture::toUv(const Rect& source) const {
    const Size size = getSize();
    return {source.left() / size.width, source.bottom() / size.height, source.size.width / size.width,
            source.size.height / size.height};
}

bool Texture::bind(Filter filter) {
    const bool mipmapped = filter == Filter::Mipmap;
    if (!_name && !upload(mipmapped)) return false;
    _lastUse = ++uses;
    _lastFrame = frame;
    glBindTexture(GL_TEXTURE_2D, _name);
    // Drawn content, and pictures first drawn at full size, have no pixels here any more.
    if (mipmapped && !std::exchange(_hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint magnifying = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmap ? GL_LINEAR_MIPMAP_NEAREST : magnifying);
    return true;
}

void Texture::readAhead() {
    if (_name || _reading || _path.empty() || !_image.pixels.empty() || _image.width * _image.height < kSmallestRead) {
        return;
    }
    auto promise = std::make_shared<std::promise<std::optional<Prepared>>>();
    _reading = std::make_shared<Reading>(promise->get_future(), frame);
    runInBackground([promise, path = _path] { promise->set_value(prepare(Image::read(path))); });
}

bool Texture::upload(bool withMipmaps) {
    if (!GlContext::ensure()) return false;
    std::optional<Prepared> prepared;
    if (!_image.pixels.empty() || _path.empty()) {
        prepared = prepare(Image{_image.width, _image.height, std::exchange(_image.pixels, {})});
    } else if (_reading) {
        prepared = std::exchange(_reading, nullptr)->result.get();
    } else {
        prepared = prepare(Image::read(_path));
    }
    if (!prepared) return false;
    const Image& image = prepared->image;
    _name = bindStorage(image.width, image.height);
    _opaque = prepared->opaque;
    if (image.pixels.empty()) {
        clearBound(image.width, image.height);
    } else {
        fillBound(0, 0, image);
        if (withMipmaps) fillMipmapsBound(image);
        _hasMipmaps = withMipmaps;
    }
    return true;
}

void Texture::unload() {
    _reading = nullptr;
    if (_name) glDeleteTextures(1, &_name);
    _name = 0;
    _hasMipmaps = false;
    if (!_path.empty()) _image.pixels = std::vector<uint8_t>();
}

size_t Texture::bytesHeld() const {
    if (!_name) return _image.pixels.size();
    const size_t bytes = static_cast<size_t>(_image.width) * _image.height * Image::kChannels;
    return _hasMipmaps ? bytes + bytes / 3 : bytes;
}

void Texture::beginFrame() {
    ++frame;
}

size_t Texture::fileBytesHeld() {
    size_t bytes = 0;
    for (const Texture* texture : textures) bytes += texture->_path.empty() ? 0 : texture->bytesHeld();
    return bytes;
}

void Texture::trimMemory() {
    for (Texture* texture : textures) {
        if (texture->_reading && texture->_reading->frame + kFramesOfReading < frame) texture->_reading = nullptr;
    }
    size_t held = fileBytesHeld();
    if (held <= kFileBudget) return;
    std::vector<Texture*> idle;
    std::ranges::copy_if(textures, std::back_inserter(idle), [](const Texture* texture) {
        return !texture->_path.empty() && texture->_lastFrame != frame;
    });
    std::ranges::sort(idle, {}, &Texture::_lastUse);
    for (auto texture = idle.begin(); texture != idle.end() && held > kFileBudget; ++texture) {
        held -= (*texture)->bytesHeld();
        if ((*texture)->_name) spares.push_back({(*texture)->getSize(), std::exchange((*texture)->_name, 0)});
        (*texture)->unload();
    }
    dropSparesBeyond(kMostSpares);
}

void Texture::unloadAll() {
    for (Texture* texture : textures) texture->unload();
    dropSparesBeyond(0);
}

}  // namespace zorvic
