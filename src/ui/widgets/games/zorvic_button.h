#pragma once

#include <optional>

#include "engine/widgets/layout.h"
#include "ui/widgets/games/jigsaw_shape.h"

namespace zorvic {

// A blank tile for a letter; its game adds the letter and drives the colours. UI thread.
class ZorvicButton : public Layout {
public:
    enum class ZorvicBtnType { Jigsaw, Square };
    enum class SquarePart { Background, Border };

    static ZorvicButton* create(Size size, ZorvicBtnType type);

    void setContentSize(Size size) override;
    void setZorvicBtnColor(Color color);

    // These do nothing on a jigsaw tile.
    void setZorvicSquareBtnColor(Color color, SquarePart part);
    void setZorvicSquareBtnOpacity(int opacity, SquarePart part);
    // Whether the background shows.
    void setZorvicSquareBtnUsedState(bool used);

private:
    void initUI(Size size, ZorvicBtnType type);
    Node* squarePart(SquarePart part) const;

    std::optional<JigsawShape> _jigsaw;
    Node* _background = nullptr;
    Node* _border = nullptr;
};

}  // namespace zorvic
