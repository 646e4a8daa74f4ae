#pragma once

// A frame as plain data, between the nodes that record it and the painter that hands it to OpenGL. UI thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace zorvic {

// The colour is premultiplied; (0, 0) of `uv` is the texture's top-left corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;

    bool operator==(const Vertex&) const = default;
};

// Three vertices for each triangle.
using Mesh = std::vector<Vertex>;

// A fragment shader from a resource file and the values of its uniforms.
struct Effect {
    std::string file;
    std::map<std::string, std::vector<float>> uniforms;
};

// What triangles are filled with, besides the colours of their vertices.
struct Material {
    Ref<Texture> texture = {};
    Texture::Filter filter = Texture::Filter::Linear;
    std::shared_ptr<const Effect> effect = {};

    bool operator==(const Material&) const = default;
};

// The stencil buffer counts the clipping nodes that let a pixel through.
struct StencilUse {
    enum class Mode {
        Test,   // draws colour where the count is `level`
        Raise,  // adds one where it is `level`
        Lower,  // takes one away where it is `level`
        Reset,  // brings higher counts back to `level`
    };

    Mode mode = Mode::Test;
    int level = 0;
    float alphaThreshold = 0;

    bool isOff() const { return mode == Mode::Test && level == 0; }
    bool operator==(const StencilUse&) const = default;
};

// Everything that triangles must share to go out in one call.
struct DrawState {
    Material material;
    unsigned textureRevision = 0;
    // Empty for none.
    Rect scissor;
    StencilUse stencil;
    bool blends = true;

    bool operator==(const DrawState&) const = default;
};

struct DrawList {
    struct Batch {
        DrawState state;
        int first = 0;
        int count = 0;

        bool operator==(const Batch&) const = default;
    };

    Size canvas;
    // Set when the frame starts with an opaque colour all over, which is cheaper to clear to than to draw.
    std::optional<Color> background;
    std::vector<Batch> batches;
    Mesh vertices;

    bool usesStencil() const {
        return std::ranges::any_of(batches, [](const Batch& batch) { return !batch.state.stencil.isOff(); });
    }
    bool operator==(const DrawList&) const = default;
};

}  // namespace zorvic
