#pragma once

#include "ui/navigation/top_panel/top_panel.h"

namespace zorvic {

// The captions that are not shown, dropping down under the top panel. It covers the screen, which owns it, so that a
// tap anywhere else closes it; closed, it removes itself. UI thread.
class CaptionList : public Layout {
public:
    using Captions = std::vector<TopPanel::CaptionParams>;
    using OnChoice = std::function<void(int index)>;

    // `arrow` turns over while the list is open.
    bool init(const Layout* panel, const Captions& captions, Node* arrow, const OnChoice& onChoice);

private:
    void close();
    void slideRowsTo(float y, float arrowAngle);

    Layout* _rows = nullptr;
    Weak<Node> _arrow;
};

}  // namespace zorvic
