#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace zorvic {

class Label;

// A turning ring around the percentage of a running download, both in the colour of that progress. Anchored at its
// centre. UI thread.
class DownloadRing : public Node {
public:
    static DownloadRing* create(float side, float fontSize);
    bool init(float side, float fontSize);

    void setPercent(int percent);

private:
    using Node::init;

    Node* _ring = nullptr;
    Label* _label = nullptr;
};

// Asks whether to delete an offline copy. The callback must be guarded.
void confirmDownloadDeletion(std::function<void()> onConfirmed);

}  // namespace zorvic
