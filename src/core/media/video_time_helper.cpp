/*
 * Keeps one number per video in the key-value store. Reading and writing share keyOf, so a changed
 * prefix would lose the times already saved.
 */
#include "core/media/video_time_helper.h"

#include "engine/storage/key_values.h"

namespace zorvic::VideoTimeHelper {
namespace {

std::string keyOf(const std::string& videoId) {
    return "stop_time_video_id_" + videoId;
}

}  // namespace

float getStopTime(const std::string& videoId) {
    return KeyValues::getFloat(keyOf(videoId));
}

void setStopTime(const std::string& videoId, float seconds) {
    KeyValues::setFloat(keyOf(videoId), seconds);
}

}  // namespace zorvic::VideoTimeHelper
