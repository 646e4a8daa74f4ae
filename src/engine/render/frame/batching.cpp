/*
 * Reduces the recorded pieces to a short list of batches. Hidden pieces go first, then a plain
 * bottom piece may become the background colour, and the rest are gathered into groups of equal
 * state. The vertices are finally copied group by group, so that each batch is one unbroken range.
 */
#include "engine/render/frame/batching.h"

namespace zorvic {
namespace {

// Both bound the time spent on a frame with very many pieces.
constexpr size_t kMaxCovers = 32;
constexpr int kMaxOverlapTests = 256;

using Pieces = std::vector<const Piece*>;

// Strict comparisons, so pieces that merely share an edge do not keep each other from being
// joined.
bool overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

// Goes from the topmost piece down, so `covers` holds what is painted later. Pieces that change
// the stencil are kept even when hidden, because later pieces test the counts they leave.
Pieces uncovered(const std::vector<Piece>& pieces) {
    Pieces kept;
    std::vector<Rect> covers;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const auto hides = [&](const Rect& cover) { return cover.contains(piece->bounds); };
        if (piece->state.stencil.mode == StencilUse::Mode::Test && std::ranges::any_of(covers, hides)) continue;
        if (piece->covers && covers.size() < kMaxCovers) covers.push_back(piece->bounds);
        kept.push_back(&*piece);
    }
    std::ranges::reverse(kept);
    return kept;
}

// Joining an earlier group draws the piece before all groups after that one, so it must overlap
// nothing in them. With states A, B, A the third piece joins the first unless it touches the
// second. When the tests run out the piece starts a new group, which costs a call but keeps the
// picture right.
Pieces* groupToJoin(std::vector<Pieces>& groups, const Piece& piece) {
    int tests = 0;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->front()->state == piece.state) return &*group;
        for (const Piece* other : *group) {
            if (++tests > kMaxOverlapTests || overlap(other->bounds, piece.bounds)) return nullptr;
        }
    }
    return nullptr;
}

// Vertex colours are premultiplied and the background is not, but for an opaque colour the two are
// the same.
std::optional<Color> colorAllOver(const Piece& piece, Size canvas, const Mesh& vertices) {
    if (!piece.covers || piece.state.material.texture || piece.bounds != Rect({}, canvas)) return {};
    const auto own = std::span(vertices).subspan(piece.first, piece.count);
    const bool even = std::ranges::all_of(own, [&](const Vertex& vertex) { return vertex.color == own[0].color; });
    return even ? std::optional(own[0].color) : std::nullopt;
}

}  // namespace

DrawList batchPieces(Size canvas, const std::vector<Piece>& pieces, const Mesh& vertices) {
    DrawList list;
    list.canvas = canvas;
    Pieces kept = uncovered(pieces);
    if (!kept.empty()) list.background = colorAllOver(*kept.front(), canvas, vertices);
    if (list.background) kept.erase(kept.begin());

    std::vector<Pieces> groups;
    for (const Piece* piece : kept) {
        Pieces* group = groupToJoin(groups, *piece);
        (group ? *group : groups.emplace_back()).push_back(piece);
    }

    list.vertices.reserve(vertices.size());
    for (const Pieces& group : groups) {
        const int first = static_cast<int>(list.vertices.size());
        for (const Piece* piece : group) {
            const auto start = vertices.begin() + piece->first;
            list.vertices.insert(list.vertices.end(), start, start + piece->count);
        }
        list.batches.push_back({group.front()->state, first, static_cast<int>(list.vertices.size()) - first});
    }
    return list;
}

}  // namespace zorvic
