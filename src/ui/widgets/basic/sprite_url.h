#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"

namespace zorvic {

// A picture known by its URL: taken from a local file or the texture cache, or else downloaded once and stored in that
// file. UI thread.
class SpriteUrl : public Sprite {
public:
    // Called once, when the picture is shown or given up (see isLoaded), which may be before `create` returns; never
    // after the sprite is gone. May be empty.
    using Callback = std::function<void(SpriteUrl*)>;

    static SpriteUrl* create();
    // Null for an empty URL. `path` may be empty.
    static SpriteUrl* create(const std::string& url, Callback callback, const std::string& path);

    bool initWithUrl(const std::string& url, Callback callback, const std::string& path);
    // False for null.
    bool initWithCachedTexture(Texture* texture);

    // Scales the picture, now or when it arrives, so that its longer side matches.
    void setSize(Size size);
    bool isLoaded() const { return _is_loaded; }

private:
    void startDownloading();
    // Null gives up.
    void finishLoading(Texture* texture);
    void show(Texture* texture);

    std::string _url;
    Callback _callback;
    bool _is_loaded = false;
    Size _size;
    std::string _path;
};

}  // namespace zorvic
