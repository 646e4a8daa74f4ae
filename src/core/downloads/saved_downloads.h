#pragma once

// One user's unfinished downloads on disk: a folder with a temporary file for each, and the queue file that lists
// them. UI thread; the queue file is written by workers.

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zorvic {

class SavedDownloads {
public:
    struct Download {
        std::string url;
        std::string file;

        auto operator<=>(const Download&) const = default;
    };

    // Makes the folder and reads its queue file, skipping what is damaged.
    explicit SavedDownloads(std::string folder);

    // Shared with the workers, since a dictionary queues its recordings by the thousand and each one ends in a save.
    using Downloads = std::vector<std::shared_ptr<const Download>>;
    const Downloads& all() const { return _downloads; }
    // Always the same for a download, which is how it finds its bytes again.
    std::string tempPath(const Download& download) const;

    // Those that are listed already keep their place.
    void add(const std::vector<Download>& downloads);
    void remove(const Download& download);

private:
    class Writer;

    bool append(Download download);
    void save();

    std::string _folder;
    Downloads _downloads;
    std::set<Download> _listed;
    std::shared_ptr<Writer> _writer;
};

}  // namespace zorvic
