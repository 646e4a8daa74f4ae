#pragma once

#include <cstdlib>
#include <string>

#include "base/files.h"

namespace zorvic {

// A folder of one test's own, removed with all it holds when the test ends.
class TempDir {
public:
    TempDir() {
        const char* root = std::getenv("TMPDIR");
        _path = std::string(root ? root : "/tmp") + "/zorvic-test-XXXXXX";
        if (!mkdtemp(_path.data())) std::abort();
        _path += '/';
    }
    ~TempDir() { files::removeTree(_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with a slash.
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace zorvic
