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
    // after the sprite is gone. A stored picture that stands in is followed by one more call if a fresh one takes its
    // place. May be empty.
    using Callback = std::function<void(SpriteUrl*)>;

    // Whether a picture stored in `path` will do, or only stands in while the URL is fetched anew. A fresh picture
    // replaces it, in the file and on screen, once it has arrived and been stored; until then the file is kept.
    enum class Stored { Enough, UntilFetched };

    static SpriteUrl* create();
    // Null for an empty URL. `path` may be empty.
    static SpriteUrl* create(const std::string& url, Callback callback, const std::string& path,
                             Stored stored = Stored::Enough);

    bool initWithUrl(const std::string& url, Callback callback, const std::string& path,
                     Stored stored = Stored::Enough);
    // False for null.
    bool initWithCachedTexture(Texture* texture);

    // Scales the picture, now or when it arrives, so that its longer side matches.
    void setSize(Size size);
    bool isLoaded() const { return _is_loaded; }
    // Whether the picture shown was fetched in this run, rather than stored before.
    bool isFresh() const { return _is_fresh; }

private:
    void startDownloading();
    // Null gives up. `fresh` tells a fetched picture from a stored one.
    void finishLoading(Texture* texture, bool fresh);
    void show(Texture* texture, bool fresh);

    std::string _url;
    Callback _callback;
    bool _is_loaded = false;
    bool _is_fresh = false;
    Size _size;
    std::string _path;
};

}  // namespace zorvic
