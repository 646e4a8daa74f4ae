#pragma once

#include <string>

namespace zorvic {

// Leaves this process no room to write in a folder: a filled tmpfs in a private mount namespace where the system allows
// one, and otherwise a limit on the size of files. Make it before any thread starts.
class FullDisk {
public:
    enum class Lack {
        Room,
        // Also for a new file, as when every inode is taken.
        Files,
        // To rename, as when a folder cannot grow; the disk has room otherwise.
        Renames,
    };

    // The name ends with a slash.
    FullDisk(std::string folder, Lack lack);
    // Puts what the tmpfs holds by now in the place of the real folder's content.
    ~FullDisk();

    // The one to write to.
    const std::string& folder() const { return _used; }

private:
    std::string _real;
    std::string _used;
};

}  // namespace zorvic
