#pragma once

#include "engine/widgets/layout.h"

namespace zorvic {

// The link from a phrase to the grammar lesson that it comes from. UI thread.
class PhraseLessonPanel : public Layout {
public:
    static PhraseLessonPanel* create(float width, const std::string& lessonId, const std::string& lessonTitle);
    using Layout::init;
    bool init(float width, const std::string& lessonId, const std::string& lessonTitle);
};

}  // namespace zorvic
