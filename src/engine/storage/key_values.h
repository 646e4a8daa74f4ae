#pragma once

// Small settings that survive restarts, in one file of the writable folder. Any key will do, the empty one too. A
// change is on disk, atomically, when its setter returns; a damaged file reads as empty. Any thread.

#include <string>

namespace zorvic::KeyValues {

std::string getString(const std::string& key, const std::string& fallback = {});
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
bool getBool(const std::string& key, bool fallback = false);
bool has(const std::string& key);

void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setBool(const std::string& key, bool value);
void remove(const std::string& key);

// Reads the file anew, after the writable folder has changed.
void reload();

}  // namespace zorvic::KeyValues
