#pragma once

#include "engine/render/image.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace zorvic {

// A picture that sprites can show, shared by reference. UI thread only.
class Texture : public RefCounted {
public:
    static Texture* create(Image image);
    // Transparent, to be drawn into.
    static Texture* createBlank(int width, int height);

    Size getSize() const;
    // The OpenGL name, for a host that draws video frames into the texture.
    unsigned glName();
};

}  // namespace zorvic
