// What learners and teachers have written under the lessons of the sample course.
#pragma once

#include "service/frame/database.h"

namespace zorvic::service {

void addSampleDiscussions(Database& db, int64_t now);

}  // namespace zorvic::service
