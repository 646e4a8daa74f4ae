#pragma once

#include "hosts/common/device_profile.h"

namespace zorvic {

// The device's data folder, made for its owner alone and locked against a second copy of the program while this lives.
class DataFolder {
public:
    // Throws std::runtime_error when the folder cannot be written to or is in use.
    explicit DataFolder(const DeviceProfile& device);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int _lock = -1;
};

}  // namespace zorvic
