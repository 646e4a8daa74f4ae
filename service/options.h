// How one run of the local service is set up.
#pragma once

#include <cstdint>
#include <string>

namespace zorvic::service {

/// Where the build puts the sample course's pictures, sounds and videos.
std::string builtMediaFolder();
/// Where it puts the lessons and the lexicon.
std::string builtCourseFolder();
/// Where it puts the app's resources, whose language files the service hands out with later changes.
std::string builtResourceFolder();

struct Options {
    /// 0 takes any free port.
    int port = 0;
    /// The folder of the database, created if need be. Empty keeps the state in memory.
    std::string dataFolder;
    std::string mediaFolder = builtMediaFolder();
    std::string courseFolder = builtCourseFolder();
    std::string resourceFolder = builtResourceFolder();
    /// Adds the request log, faults and the other controls under "/test/".
    bool testing = false;
    /// Prints the letters that a real service would mail, such as the confirmation link.
    bool printLetters = true;
    /// Where the clock starts, in Unix seconds; the samples are dated from it. 0 is the real time.
    int64_t startTime = 0;
};

}  // namespace zorvic::service
