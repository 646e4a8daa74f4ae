#include "ui/widgets/basic/sprite_url.h"

#include <map>
#include <set>

#include "base/files.h"
#include "base/text/replace.h"
#include "core/api/api_request.h"
#include "core/cache/cache_manager.h"
#include "engine/actions/ui_thread.h"
#include "engine/render/texture_cache.h"
#include "ui/layout/placing.h"

namespace zorvic {
namespace {

// One request, shared by all the sprites that want its picture meanwhile. Its handlers own it.
struct Download {
    std::string url;
    std::set<std::string> paths;
    std::vector<std::function<void(Texture*)>> waiting;
};

std::map<std::string, std::weak_ptr<Download>>& downloadsByUrl() {
    static std::map<std::string, std::weak_ptr<Download>> downloads;
    return downloads;
}

void finish(const Download& download, std::optional<Image> image, const std::string& bytes) {
    downloadsByUrl().erase(download.url);
    Ref<Texture> texture;
    if (image) {
        // With a file to come back from, the picture need not stay in memory once it is out of sight.
        std::string copy;
        for (const std::string& path : download.paths) {
            if (!CacheManager::saveData(bytes, path)) continue;
            // What was loaded from the file before is the picture that this one replaces.
            TextureCache::remove(path);
            copy = path;
        }
        texture = TextureCache::add(download.url, std::move(*image), copy);
    }
    for (const auto& tell : download.waiting) tell(texture);
}

std::shared_ptr<Download> downloadOf(const std::string& url) {
    if (auto running = downloadsByUrl()[url].lock()) return running;
    auto download = std::make_shared<Download>();
    download->url = url;
    downloadsByUrl()[url] = download;
    fetch(ApiRequest::toUrl(url).forAnyAccount(), [download](const HttpResponse& response) {
        if (!response.isOk()) return finish(*download, {}, {});
        const auto bytes = std::make_shared<const std::string>(response.body);
        runInBackground([bytes] { return Image::decode(*bytes); },
                        [download, bytes](std::optional<Image> image) { finish(*download, std::move(image), *bytes); });
    });
    return download;
}

}  // namespace

SpriteUrl* SpriteUrl::create() {
    return autorelease(new SpriteUrl);
}

SpriteUrl* SpriteUrl::create(const std::string& url, Callback callback, const std::string& path, Stored stored) {
    SpriteUrl* sprite = create();
    return sprite->initWithUrl(url, std::move(callback), path, stored) ? sprite : nullptr;
}

bool SpriteUrl::initWithUrl(const std::string& url, Callback callback, const std::string& path, Stored stored) {
    if (url.empty()) return false;
    initWithCachedTexture(nullptr);
    _url = url;
    ZorvicStringUtils::replaceEach(_url, " ", "%20");
    _path = path;
    _callback = std::move(callback);

    // Only a download puts a picture in the texture cache under its URL.
    Texture* fetched = TextureCache::find(_url);
    Texture* kept =
        files::exists(_path) && (stored == Stored::Enough || !fetched) ? TextureCache::load(_path) : nullptr;
    if (kept && stored == Stored::UntilFetched) {
        show(kept, false);
        callIfSet(_callback, this);
        startDownloading();
    } else if (kept || fetched) {
        finishLoading(kept ? kept : fetched, !kept);
    } else {
        startDownloading();
    }
    return true;
}

bool SpriteUrl::initWithCachedTexture(Texture* texture) {
    _url.clear();
    show(texture, false);
    return _is_loaded;
}

void SpriteUrl::startDownloading() {
    const auto download = downloadOf(_url);
    if (!_path.empty()) download->paths.insert(_path);
    download->waiting.push_back(guarded(this, [this, url = _url](Texture* texture) {
        if (url == _url) finishLoading(texture, true);
    }));
}

void SpriteUrl::finishLoading(Texture* texture, bool fresh) {
    // A stored picture that stands in stays when no fresh one comes, and has been told of already.
    if (!texture && _is_loaded) return void(_callback = nullptr);
    if (texture) show(texture, fresh);
    callIfSet(std::exchange(_callback, nullptr), this);
}

void SpriteUrl::show(Texture* texture, bool fresh) {
    setTexture(texture);
    _is_loaded = texture != nullptr;
    _is_fresh = _is_loaded && fresh;
    setSize(_size);
}

void SpriteUrl::setSize(Size size) {
    _size = size;
    if (!_is_loaded || size.width == 0 || size.height == 0) return;
    if (getWidth() > getHeight()) {
        fitWidth(this, size.width);
    } else {
        fitHeight(this, size.height);
    }
}

}  // namespace zorvic
