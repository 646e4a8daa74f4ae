#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zorvic {

struct DrawList;

// A transparent canvas that nodes are drawn into at once, outside the frame. Its texture outlives it, and a sprite of
// it shows the drawing upright: y = 0 at the bottom, as everywhere. UI thread only.
class RenderTexture : public RefCounted {
public:
    static RenderTexture* create(int width, int height);

    void clear(Color color);
    // Over what is there, with the node's position measured from the canvas's lower-left corner.
    void draw(Node* node);
    // Over `backdrop` if there is one.
    void draw(const DrawList& list, std::optional<Color> backdrop);
    Texture* getTexture() const { return _texture; }
    Image readPixels();

private:
    explicit RenderTexture(Texture* texture);
    ~RenderTexture() override;

    void whileBound(const std::function<void()>& work);
    void attachStencil();

    Ref<Texture> _texture;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
    unsigned _contextGeneration = 0;
};

}  // namespace zorvic
