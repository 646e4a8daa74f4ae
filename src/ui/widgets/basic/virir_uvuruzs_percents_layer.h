#pragma once

#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace zorvic {

// A share from 0 to 100 as a pill filled from the left with a gradient, and the number at its right. UI thread.
class VirirUvuruzsPercentsLayer : public Layer {
public:
    static VirirUvuruzsPercentsLayer* create(Size size, Color background, Color track, Color fillStart, Color fillEnd,
                                             Color text);
    bool init(Size size, Color background, Color track, Color fillStart, Color fillEnd, Color text);

    void setPercents(float percents);
    void addPercents(float delta) { setPercents(_percents + delta); }
    float getPercents() const { return _percents; }

private:
    using Layer::init;

    Size _barSize;
    Node* _clip = nullptr;
    Label* _label = nullptr;
    float _percents = 0;
};

}  // namespace zorvic
