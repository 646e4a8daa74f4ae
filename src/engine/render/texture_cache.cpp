#include "engine/render/texture_cache.h"

#include "base/files.h"
#include "engine/actions/ui_thread.h"
#include "engine/storage/paths.h"

namespace zorvic::TextureCache {
namespace {

struct Entry {
    Ref<Texture> texture;
    std::string copy;
};

// Files are kept under their full path. Never destroyed: at exit the context may be gone already.
auto& textures = *new std::unordered_map<std::string, Entry>;
std::function<void(const std::string&)> failureHandler;

Texture* stored(const std::string& key) {
    const auto entry = textures.find(key);
    if (entry == textures.end()) return nullptr;
    const auto& [texture, copy] = entry->second;
    return copy.empty() || files::exists(copy) ? texture.get() : nullptr;
}

Texture* keepFile(const std::string& file, const std::string& path, std::optional<Image> image) {
    if (!image) {
        if (failureHandler && !file.empty()) failureHandler(file);
        return nullptr;
    }
    Texture::trimMemory();
    Texture* texture = textures[path].texture = Texture::createForFile(path, std::move(*image));
    // The app's own pictures are loaded to be shown, mostly in the next frame.
    texture->readAhead();
    return texture;
}

// The app's own pictures are trusted to be whole, so only their size is read until they are drawn.
std::optional<Image> open(const std::string& file, const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes) return {};
    std::optional<Image> header = file == path ? std::nullopt : Image::decodePngSize(*bytes);
    return header ? header : Image::decode(*bytes);
}

}  // namespace

Texture* load(const std::string& file) {
    if (Texture* texture = find(file)) return texture;
    const std::string path = Paths::find(file);
    return keepFile(file, path, open(file, path));
}

void loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    if (Texture* texture = find(file)) return done(texture);
    const std::string path = Paths::find(file);
    runInBackground([path] { return Image::read(path); },
                    [file, path, done = std::move(done)](std::optional<Image> image) {
                        Texture* loadedMeanwhile = stored(path);
                        done(loadedMeanwhile ? loadedMeanwhile : keepFile(file, path, std::move(image)));
                    });
}

Texture* add(const std::string& key, Image image, const std::string& copy) {
    Texture::trimMemory();
    return (textures[key] = {Texture::createForFile(copy, std::move(image)), copy}).texture;
}

Texture* find(const std::string& key) {
    Texture* texture = stored(key);
    return texture ? texture : stored(Paths::find(key));
}

void remove(const std::string& key) {
    if (!textures.erase(key)) textures.erase(Paths::find(key));
}

void clear() {
    textures.clear();
}

void setFailureHandler(std::function<void(const std::string& file)> handler) {
    failureHandler = std::move(handler);
}

}  // namespace zorvic::TextureCache
