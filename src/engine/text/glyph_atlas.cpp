#include "engine/text/glyph_atlas.h"

namespace zorvic::GlyphAtlas {
namespace {

constexpr int kPageSide = 1024;
// The first page is a quarter as high, since a first screen's text fits and every megabyte of a page costs time.
constexpr int kFirstPageRows = kPageSide / 4;
// The atlas then starts again; a frame that still shows an old page keeps it alive.
constexpr int kMaxPages = 4;
// Transparent all round each glyph, for when it is turned or stretched.
constexpr int kMargin = 1;

struct KeyHash {
    size_t operator()(const Key& key) const {
        const auto size = static_cast<size_t>(key.size * 2);
        return std::hash<Font*>()(key.font) ^ (((size << 16 | key.glyph) * kPhases + key.phase) * 2 + key.embolden);
    }
};

// Glyphs stand side by side on shelves, each as high as its tallest.
struct Atlas {
    std::unordered_map<Key, Entry, KeyHash> entries;
    Ref<Texture> page;
    int pageCount = 0;
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
};

// Never destroyed: at exit the context may be gone already.
auto& atlas = *new Atlas;

Rect reserve(int width, int height) {
    if (atlas.x + width > kPageSide) {
        atlas.x = 0;
        atlas.shelfTop = atlas.shelfBottom;
    }
    if (!atlas.page || atlas.shelfTop + height > atlas.page->getSize().height) {
        if (atlas.pageCount == kMaxPages) clear();
        const bool first = atlas.pageCount == 0 && height <= kFirstPageRows;
        atlas.page = Texture::createBlank(kPageSide, first ? kFirstPageRows : kPageSide);
        ++atlas.pageCount;
        atlas.x = atlas.shelfTop = atlas.shelfBottom = 0;
    }
    atlas.shelfBottom = std::max(atlas.shelfBottom, atlas.shelfTop + height);
    return {{std::exchange(atlas.x, atlas.x + width), atlas.shelfTop}, {width, height}};
}

Entry store(const Key& key) {
    const auto [image, left, top] =
        key.font->rasterize(key.glyph, key.size, static_cast<float>(key.phase) / kPhases, key.embolden);
    if (image.pixels.empty() || std::max(image.width, image.height) + 2 * kMargin > kPageSide) return {};
    const Rect place = reserve(image.width + 2 * kMargin, image.height + 2 * kMargin).grown(-kMargin);
    atlas.page->fill(place.origin.x, place.origin.y, image);
    return {atlas.page, {{left, top - image.height}, place.size}, atlas.page->toUv(place)};
}

}  // namespace

const Entry& find(const Key& key) {
    if (const auto known = atlas.entries.find(key); known != atlas.entries.end()) return known->second;
    Entry entry = store(key);
    return atlas.entries[key] = std::move(entry);
}

void clear() {
    atlas = {};
}

}  // namespace zorvic::GlyphAtlas
