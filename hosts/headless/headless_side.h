#pragma once

#include <mutex>

#include "hosts/common/java_side.h"

namespace zorvic {

// The driver's Java side: stepped players, no browser, and a record of every call that does something.
class HeadlessSide : public JavaSide {
public:
    explicit HeadlessSide(DeviceProfile device);

    std::optional<Java::Value> invoke(const Java::Call& call) override;

    std::vector<std::string> calls() const;
    void forgetCalls();

private:
    std::unique_ptr<MediaPlayer> createPlayer(bool video) override;
    bool openInBrowser(const std::string&) override { return true; }

    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
};

}  // namespace zorvic
