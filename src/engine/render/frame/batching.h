#pragma once

// Turning what nodes drew into as little work as gives the same picture.

#include "engine/render/frame/draw_list.h"

namespace zorvic {

// Triangles that one node drew in one go.
struct Piece {
    DrawState state;
    // What it can touch, after clipping.
    Rect bounds;
    int first = 0;
    int count = 0;
    // Whether it paints every pixel of its bounds opaquely.
    bool covers = false;
};

// Leaves out what later pieces cover, and joins pieces of equal state wherever nothing between them overlaps.
DrawList batchPieces(Size canvas, const std::vector<Piece>& pieces, const Mesh& vertices);

}  // namespace zorvic
