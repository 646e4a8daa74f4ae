#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace zorvic {

// A list of handlers, each under its subscriber's key, called in the order connected. A handler may connect and
// disconnect while it runs: one removed is not called any more, one added waits for the next emission. One thread.
template <class... Args>
class ZorvicSignal {
public:
    using Handler = std::function<void(Args...)>;

    void connect(const void* key, Handler handler) {
        _entries.push_back(std::make_shared<Entry>(Entry{key, std::move(handler)}));
    }

    void disconnect(const void* key) {
        std::erase_if(_entries, [key](const auto& entry) { return entry->key == key; });
    }

    void clear() { _entries.clear(); }

    void operator()(Args... args) const {
        const std::vector<std::weak_ptr<Entry>> snapshot(_entries.begin(), _entries.end());
        for (const auto& weak : snapshot) {
            if (const auto entry = weak.lock()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace zorvic
