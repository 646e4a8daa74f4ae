/*
 * Hands out three folder paths, fixed at compile time by macros that the build must define.
 */
#include "service/options.h"

namespace zorvic::service {

std::string builtMediaFolder() {
    return ZORVIC_MEDIA_DIR;
}

std::string builtCourseFolder() {
    return ZORVIC_COURSE_DIR;
}

std::string builtResourceFolder() {
    return ZORVIC_RESOURCE_DIR;
}

}  // namespace zorvic::service
