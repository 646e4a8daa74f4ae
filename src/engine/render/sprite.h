#pragma once

#include "engine/actions/action.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zorvic {

struct Effect;
struct Material;

// A picture, or a rectangle of one, at its own size and anchored at its centre. setContentSize stretches it.
class Sprite : public Node {
public:
    Sprite();
    // Empty.
    static Sprite* create();
    // Null, quietly, when the file is missing.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);

    // Each shows the whole picture and takes its size; null or a missing file empties the sprite.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return _texture; }
    // In pixels from the picture's top-left corner; also sets the content size.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return _textureRect; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    // Cuts the picture's corners round, smoothly and without a clipping pass; half the side gives a disc.
    void setCornerRadius(float radius);

    // Draws through the fragment shader in that resource file, which is compiled once; empty for none. It gets
    // `v_uv` (0, 0 at the top left), `v_color` and `u_texture`, and colours are premultiplied.
    void setShader(const std::string& file);
    // A float, vec2, vec3 or vec4, by the number of values.
    void setUniform(const std::string& name, std::vector<float> values);

    // An action that shows these rectangles of the sprite's texture in turn.
    Action animateFrames(std::vector<Rect> frames, float secondsPerFrame);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Effect& editEffect();
    Rect flippedTextureRect() const;
    void drawRounded(Renderer& renderer, const Affine& toWorld, const Material& material) const;

    Ref<Texture> _texture;
    Rect _textureRect;
    std::shared_ptr<Effect> _effect;
    float _cornerRadius = 0;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace zorvic
