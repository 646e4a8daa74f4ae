/*
 * Works out what is visible by walking the scene in drawing order, noting names and label texts
 * and dropping those that a later opaque fill covers. Looker does the walk and also remembers what
 * a backdrop dims; the search functions work on its list, which is a snapshot of the moment it was
 * built. Touch targets are found separately, from the dispatcher's listening nodes.
 */
#include "hosts/headless/checks/sight.h"

#include "base/utf8.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/color_layer.h"
#include "engine/render/rounded_box.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"

namespace zorvic {
namespace {

// The alpha of the plain colour that fills the node's box, if one does.
int fillAlpha(const Node* node) {
    // The division rounds down, so the result is 255 only if both the fill and the node are fully
    // opaque. Other kinds of node, such as pictures, give 0 and so hide nothing.
    const int opacity = node->getDisplayedColor().a;
    if (const auto* layout = dynamic_cast<const Layout*>(node)) return layout->getBackgroundColor().a * opacity / 255;
    if (const auto* box = dynamic_cast<const RoundedBox*>(node)) return box->getFill().a * opacity / 255;
    return dynamic_cast<const ColorLayer*>(node) ? opacity : 0;
}

class Looker {
public:
    Looker() { look(Stage::scene(), _screen); }

    std::vector<Sighting> seen;
    // Those before this index lie under a backdrop.
    size_t firstUndimmed() const {
        // A backdrop dims everything noted so far and later sightings are appended, so the dimmed
        // ones form the front of the list. Counting what is left stays right after erasures: of
        // three dimmed, one erased, the answer is 2.
        return std::ranges::count_if(seen, [this](const Sighting& one) { return _dimmed.contains(one.node); });
    }

private:
    void look(Node* node, const Rect& clip) {
        if (!node || !node->isVisible()) return;
        const Rect box = node->getWorldBox().intersection(clip);
        // A node that does not clip hands on its parent's clip, so children may show outside its
        // box. For the same reason they are visited even when its own box is empty.
        const Rect& inner = node->isClippingChildren() ? box : clip;
        const Node::Children below = node->getChildrenAndParts();
        auto next = below.begin();
        // Children with a negative order are drawn behind the node, so they are noted before it
        // and its fill can hide them.
        for (; next != below.end() && (*next)->getLocalZOrder() < 0; ++next) look(*next, inner);
        if (!box.isEmpty()) note(node, box);
        for (; next != below.end(); ++next) look(*next, inner);
    }

    // Hiding goes by the centre: a sighting whose centre is outside the opaque box stays, even if
    // partly covered. The node's own sightings are added last, so its fill neither removes nor
    // dims them.
    void note(Node* node, const Rect& box) {
        const int alpha = fillAlpha(node);
        if (alpha == 255) {
            // A button's own face does not hide the button.
            std::erase_if(
                seen, [&](const Sighting& one) { return box.contains(one.box.center()) && !one.node->contains(node); });
        } else if (alpha > 0 && box == _screen) {
            for (const Sighting& one : seen) _dimmed.insert(one.node);
        }
        if (!node->getName().empty()) seen.push_back({"#" + node->getName(), box, node});
        const auto* label = dynamic_cast<const Label*>(node);
        if (!label || label->getString().empty() || label->getDisplayedColor().a == 0) return;
        seen.push_back({label->getString(), box, node});
        // One byte replaces one byte, so offsets found in this text still fit the label's own
        // string.
        std::ranges::replace(seen.back().text, '\n', ' ');
    }

    const Rect _screen{{}, Stage::visibleSize()};
    std::set<const Node*> _dimmed;
};

// The box of the middle letter of the bytes [start, start + length) of the label's text.
Rect boxOfLetters(const Sighting& sighting, size_t start, size_t length) {
    // Sightings by name begin with "#", and match() keeps those away from here, so the node is a
    // label.
    const auto* label = dynamic_cast<const Label*>(sighting.node.get());
    // Text offsets are in bytes, but letters are counted in UTF-16 units. Finding "желают" in "Так
    // желают" gives byte 7 and length 12, hence first = 4, count = 6 and a middle index of 7.
    const int first = utf8::toUtf16(sighting.text.substr(0, start)).size();
    const int count = utf8::toUtf16(sighting.text.substr(start, length)).size();
    // If the middle index has no letter, the search steps back towards the first one.
    for (int index = first + count / 2; index >= first; --index) {
        if (const auto letter = label->getLetter(index)) {
            return label->getTransformToWorld().apply(letter->box).intersection(sighting.box);
        }
    }
    return {};
}

std::vector<Sighting> match(std::span<const Sighting> seen, const std::string& pattern) {
    std::vector<Sighting> whole, partial;
    for (const Sighting& one : seen) {
        const size_t start = one.text.find(pattern);
        if (one.text == pattern) {
            whole.push_back(one);
        } else if (start != std::string::npos && !one.text.starts_with('#') && !pattern.starts_with('#')) {
            const Rect box = boxOfLetters(one, start, pattern.size());
            if (!box.isEmpty()) partial.push_back({one.text, box, one.node});
        }
    }
    // An exact match rules out the partial ones, so "Play" does not also return "Play again".
    return whole.empty() ? partial : whole;
}

}  // namespace

std::vector<Sighting> lookAtScreen() {
    return Looker().seen;
}

std::vector<Sighting> findOnScreen(const std::string& pattern) {
    const Looker looker;
    // Even a partial match in front of the backdrop is preferred to an exact one behind it.
    const auto inFront = match(std::span(looker.seen).subspan(looker.firstUndimmed()), pattern);
    return inFront.empty() ? match(looker.seen, pattern) : inFront;
}

std::vector<Rect> findTouchTargets() {
    const Rect screen{{}, Stage::visibleSize()};
    std::vector<Rect> targets, covers;
    for (Node* node : TouchDispatcher::listeningNodes()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget || !widget->isTouchEnabled()) continue;
        const Rect box = node->getWorldBox().intersection(screen);
        if (box.isEmpty() || !node->isUnclippedAt(box.center())) continue;
        // Only a cover over the whole box hides a widget. Covers come from nodes met earlier in
        // the loop, so the result depends on the listeners being listed from front to back.
        const auto hides = [&box](const Rect& cover) { return cover.intersection(box) == box; };
        if (std::ranges::none_of(covers, hides)) targets.push_back(box);
        if (widget->isSwallowingTouches()) covers.push_back(box);
    }
    return targets;
}

}  // namespace zorvic
