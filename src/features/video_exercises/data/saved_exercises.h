#pragma once

// Exercises kept on the device for use without a connection. One counts as saved when the cache holds both its full
// record and its video. UI thread.

#include <set>
#include <string>

namespace zorvic::SavedExercises {

inline constexpr int kNotSaved = -1;

std::set<std::string> ids();
// 100 when saved, the percentage of a queued or running download, or kNotSaved.
int progress(const std::string& id);
std::string videoPath(const std::string& id);

// Queues nothing for a guest or without an address, so ask `progress` afterwards.
void download(const std::string& id, const std::string& videoUrl);
// Deletes the video or stops its download. The record stays cached.
void remove(const std::string& id);

}  // namespace zorvic::SavedExercises
