#pragma once

#include <string>
#include <vector>

#include "model/filter.h"

namespace zorvic {

class Layout;

// What a screen about a video lesson knows of it, and the block that shows that. UI thread.
class TaskFacts {
protected:
    virtual ~TaskFacts() = default;

    virtual std::string getTitle() const = 0;
    // In seconds since the epoch.
    virtual int getPostDate() const = 0;
    virtual ZorvicStructs::FilterDifficult getDifficult() const = 0;
    virtual std::vector<ZorvicStructs::FilterAccent> getAccent() const = 0;
    // 0 for a lesson without an exercise.
    virtual int getPhrasesCount() const = 0;
    // "Category" and its name, or "Teacher", the name and the user id of the photo.
    virtual std::string getTypeTitle() const = 0;
    virtual std::string getTypeSubtitle() const = 0;
    virtual std::string getTypeImage() const = 0;

    Layout* createFactsBlock(float width, bool withDate) const;
};

}  // namespace zorvic
