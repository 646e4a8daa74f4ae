#pragma once

// What a comment is about: a kind of content, and one phrase of an item or the item as a whole.

namespace zorvic {

enum class CommentType { Viriruvuruz, Grammar, Translate, Audiozorvic, Mailing, Podcast };

// In place of a phrase index.
inline constexpr int kWholeItem = 9999;

}  // namespace zorvic
