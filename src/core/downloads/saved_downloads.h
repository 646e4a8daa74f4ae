#pragma once

// One user's unfinished downloads on disk: a folder with a temporary file for each, and the queue file that lists
// them. UI thread; the queue file is written by workers.

#include <memory>
#include <string>
#include <vector>

namespace zorvic {

class SavedDownloads {
public:
    struct Download {
        std::string url;
        std::string file;

        bool operator==(const Download&) const = default;
    };

    // Makes the folder and reads its queue file, skipping what is damaged.
    explicit SavedDownloads(std::string folder);

    const std::vector<Download>& all() const { return _downloads; }
    // Always the same for a download, which is how it finds its bytes again.
    std::string tempPath(const Download& download) const;

    // Those that are listed already keep their place.
    void add(const std::vector<Download>& downloads);
    void remove(const Download& download);

private:
    class Writer;

    void save();

    std::string _folder;
    std::vector<Download> _downloads;
    std::shared_ptr<Writer> _writer;
};

}  // namespace zorvic
