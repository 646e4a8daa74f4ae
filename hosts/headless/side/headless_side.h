#pragma once

#include <mutex>

#include "hosts/common/java_side.h"

namespace zorvic {

// The driver's Java side: stepped players, no browser, and a record of every call that does something and of
// every request that the app sends.
class HeadlessSide : public JavaSide {
public:
    explicit HeadlessSide(DeviceProfile device);
    ~HeadlessSide() override;

    std::optional<Java::Value> invoke(const Java::Call& call) override;

    std::vector<std::string> calls() const;
    // In the order of sending, without the base address.
    std::vector<std::string> sentTargets() const;
    void forget();

private:
    std::unique_ptr<MediaPlayer> createPlayer(bool video) override;
    bool openInBrowser(const std::string&) override { return true; }

    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    std::vector<std::string> _sentTargets;
};

}  // namespace zorvic
