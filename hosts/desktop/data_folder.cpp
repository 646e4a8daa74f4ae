/*
 * Creates the app's and the service's folders for the owner alone, and holds a lock on the app's
 * folder as long as the object lives, so that two runs cannot share the data.
 */
#include "hosts/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "base/files.h"

namespace zorvic {
namespace {

// The chmod also narrows the rights of a folder that already exists.
bool makePrivate(const std::string& folder) {
    return files::createDirectories(folder) && chmod(folder.c_str(), S_IRWXU) == 0 && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

DataFolder::DataFolder(const DeviceProfile& device) {
    const std::string& root = device.dataFolder;
    // A folder that was there before may serve other purposes too, and keeps its rights.
    const bool made = (files::isDirectory(root) || makePrivate(root)) && makePrivate(device.appFolder()) &&
                      makePrivate(device.serviceFolder());
    if (made) _lock = open(device.appFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw std::runtime_error("Cannot write to the data folder " + root + "; name another with --data.");
    // LOCK_NB fails at once instead of waiting for the other run to end.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_lock);
        throw std::runtime_error("Zorvic English is already running with the data folder " + root + ".");
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace zorvic
