#pragma once

#include "engine/actions/action.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace zorvic {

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
    Texture* getTexture() const;
    // In pixels from the picture's top-left corner; also sets the content size.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    // Cuts the picture's corners round, smoothly and without a clipping pass; half the side gives a disc.
    void setCornerRadius(float radius);

    // Draws through the fragment shader in that resource file, which is compiled once.
    void setShader(const std::string& file);
    // A float, vec2, vec3 or vec4, by the number of values.
    void setUniform(const std::string& name, std::vector<float> values);

    // An action that shows these rectangles of the sprite's texture in turn.
    Action animateFrames(std::vector<Rect> frames, float secondsPerFrame);
};

}  // namespace zorvic
