#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zorvic {

// A transparent canvas that nodes are drawn into at once, outside the frame. Its texture outlives it, and a sprite of
// it shows the drawing upright: y = 0 at the bottom, as everywhere. UI thread only.
class RenderTexture : public RefCounted {
public:
    static RenderTexture* create(int width, int height);

    void clear(Color color);
    // Over what is there, with the node's position measured from the canvas's lower-left corner.
    void draw(Node* node);
    Texture* getTexture() const;
    Image readPixels();
};

}  // namespace zorvic
