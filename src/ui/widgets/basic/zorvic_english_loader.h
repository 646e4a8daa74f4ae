#pragma once

#include "engine/scene/node.h"

namespace zorvic {

// The spinner shown while content loads, anchored at its centre and already scaled for the screen. UI thread.
class ZorvicEnglishLoader : public Node {
public:
    static ZorvicEnglishLoader* create();
    bool init() override;
};

}  // namespace zorvic
