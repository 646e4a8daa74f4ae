#pragma once

#include <string>

#include "engine/render/rounded_box.h"
#include "engine/widgets/widget.h"
#include "ui/style/colors.h"

namespace zorvic {

// A row of the filter and sort popups: a mark and a caption, tinted while it is pressed or is the current option.
// UI thread.
class OptionRow : public Widget {
public:
    struct Look {
        std::string title;
        float fontSize = 0;
        // May be null.
        Node* mark = nullptr;
        // The mark's centre as a share of the width; the caption starts twice as far in.
        float markShare = 0.125f;
        bool isCurrent = false;
        bool isFirst = false;
        bool isLast = false;
    };

    static constexpr Color kHighlight = QVColor::getPaleBlue();

    static Size size();
    static OptionRow* create(const Look& look);
    bool init(const Look& look);

    void setCurrent(bool isCurrent);

private:
    using Widget::init;
    void onStateChanged() override;

    RoundedBox* _face = nullptr;
    bool _isCurrent = false;
};

// Of the list of rows.
float optionListRadius();

}  // namespace zorvic
