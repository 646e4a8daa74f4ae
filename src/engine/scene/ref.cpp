#include "engine/scene/ref.h"

#include <vector>

namespace zorvic {
namespace {

// The count of an object that is being destroyed: a Ref made in a destructor must not free it a second time.
constexpr int kDying = -1'000'000;

auto& pending = *new std::vector<const RefCounted*>;

}  // namespace

RefCounted::~RefCounted() {
    if (_alive) *_alive = false;
}

void RefCounted::release() const {
    if (--_references != 0) return;
    _references = kDying;
    if (_alive) *_alive = false;
    delete this;
}

const std::shared_ptr<bool>& RefCounted::aliveFlag() const {
    if (!_alive) _alive = std::make_shared<bool>(_references > 0);
    return _alive;
}

void RefCounted::releaseAtEndOfFrame(const RefCounted* object) {
    pending.push_back(object);
}

void RefCounted::releasePending() {
    while (!pending.empty()) {
        for (const RefCounted* object : std::exchange(pending, {})) object->release();
    }
}

}  // namespace zorvic
