#pragma once

#include <memory>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace zorvic {

// A picture that sprites can show, shared by reference. It reaches OpenGL only when it is first drawn. UI thread only.
class Texture : public RefCounted {
public:
    enum class Filter { Nearest, Linear, Mipmap };

    static Texture* create(Image image);
    // Transparent, to be drawn into.
    static Texture* createBlank(int width, int height);
    // Reads the file at that full path whenever it is drawn and holds no pixels. `image` may come without any.
    static Texture* createForFile(std::string path, Image image);

    Size getSize() const { return {_image.width, _image.height}; }
    // The OpenGL name, for a host that draws video frames into the texture, top row first and premultiplied. The
    // picture counts as changed by each call.
    unsigned glName();
    // Fills a part that nothing shows yet with premultiplied pixels; x and y count from the top left.
    void fill(int x, int y, const Image& patch);

    // For the renderer.

    // The cheapest filter that looks smooth when `source`, in pixels of a texture, is drawn at that size.
    static Filter filterFor(Size source, Size shown, const Affine& toWorld);
    Rect toUv(const Rect& source) const;
    bool isOpaque() const { return _opaque; }
    unsigned getRevision() const { return _revision; }
    // False when there is nothing to draw, as when the file has gone.
    bool bind(Filter filter);
    // A large picture that will be read from its file when it is next bound starts being read on a worker, so that
    // the pictures of a frame are decoded side by side and while the screen is built or the driver prepares its
    // shaders. Unless it is drawn within two frames, trimMemory drops what was read.
    void readAhead();

    static void beginFrame();
    // File textures that the current frame does not draw give up their pixels beyond 32 MB, the longest unused first.
    // Also drops what was read ahead and not drawn.
    static void trimMemory();
    static size_t fileBytesHeld();
    // Textures that came from no file are transparent afterwards.
    static void unloadAll();

private:
    Texture(std::string path, Image image);
    ~Texture() override;

    bool upload(bool withMipmaps = false);
    void unload();
    size_t bytesHeld() const;

    struct Reading;

    std::string _path;
    std::shared_ptr<Reading> _reading;
    // Its pixels are here only until they are uploaded.
    Image _image;
    unsigned _name = 0;
    unsigned _revision = 0;
    uint64_t _lastUse = 0;
    uint64_t _lastFrame = 0;
    bool _opaque = false;
    bool _hasMipmaps = false;
};

}  // namespace zorvic
