/*
 * Collects what the screen's getters say about a lesson into one plain struct and has the widget
 * factory build a block of the given width from it.
 */
#include "ui/task/task_facts.h"

#include "core/text/words.h"
#include "ui/widgets/factory/content_blocks.h"

namespace zorvic {

Layout* TaskFacts::createFactsBlock(float width, bool withDate) const {
    // The getters are virtual and are read anew on each call. Without a date, getPostDate is not
    // called.
    const CustomWidgets::TaskDescription task{.title = getTitle(),
                                              .date = withDate ? ZorvicStringUtils::getFullDate(getPostDate()) : "",
                                              .authorId = getTypeImage(),
                                              .authorName = getTypeTitle(),
                                              .underName = getTypeSubtitle(),
                                              .phraseCount = getPhrasesCount(),
                                              .accents = getAccent(),
                                              .difficulty = static_cast<int>(getDifficult())};
    return CustomWidgets::createTaskDescription(width, task);
}

}  // namespace zorvic
