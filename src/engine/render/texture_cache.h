#pragma once

// Textures by resource name, full path or key. File textures that are not being drawn give up their memory beyond
// 32 MB and come back on demand. UI thread only.

#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace zorvic::TextureCache {

// Null when the file is missing or is no picture.
Texture* load(const std::string& file);
// Decodes on a worker and calls back once, with null on failure; at once when the texture is there already.
void loadAsync(const std::string& file, std::function<void(Texture*)> done);

// `copy` is the full path of a file with the same picture, if there is one. It makes this a file texture, which is
// found for as long as the file is there.
Texture* add(const std::string& key, Image image, const std::string& copy = {});
Texture* find(const std::string& key);
// Sprites that show the texture keep it.
void remove(const std::string& key);
void clear();

// Hears of every picture that fails to load, by the name that was asked for.
void setFailureHandler(std::function<void(const std::string& file)> handler);

}  // namespace zorvic::TextureCache
