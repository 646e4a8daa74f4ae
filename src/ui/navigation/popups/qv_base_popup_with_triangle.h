#pragma once

#include "ui/navigation/popups/zorvic_english_base_popup.h"

namespace zorvic {

// A popup above or below one spot of the screen, kept inside the side margins, with a triangle that points at the
// spot. A derived popup calls initPosition before init.
class QVBasePopupWithTriangle : public ZorvicEnglishBasePopup {
public:
    // Automatic is below the target when there is room.
    enum class PositionMode { Automatic, Above, Below };

    // In world space.
    void initPosition(Vec2 point) { targetPoint = point; }
    // Aims at the node's upper or lower edge, whichever has more room.
    void initPosition(const Node* node);

    using ZorvicEnglishBasePopup::updateOrientation;
    // Keeps the side and the shift that were chosen when it appeared.
    virtual void updateOrientation(Vec2 point);
    void setPopupColor(Color color) override;

protected:
    virtual PositionMode getPositionMode() const { return positionMode; }

    void showBaseContent() override;
    void popUpAppearance() override;
    void setBackgroundContentSize(Size size) override;
    void setBackgroundPosition(Vec2 point) override;

    // Goes by the panel's size, so set that first.
    bool hangsBelowTarget() const;

    Vec2 targetPoint;
    Node* triangle = nullptr;
    PositionMode positionMode = PositionMode::Automatic;

private:
    float triangleHeight() const;
    float anchorXWithinMargins() const;
};

}  // namespace zorvic
