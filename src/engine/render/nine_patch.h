#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zorvic {

// A picture stretched to the content size with its corners kept, which shrink when the size is too small for them.
// Anchored at its centre.
class NinePatch : public Node {
public:
    NinePatch();
    // Null when the file is missing.
    static NinePatch* create(const std::string& file, const Rect& capInsets = {});

    // Keeps the content size.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }
    // The part that stretches, in pixels from the top-left corner; empty means the middle third.
    void setCapInsets(const Rect& centre);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Texture> _texture;
    Rect _centre;
};

}  // namespace zorvic
