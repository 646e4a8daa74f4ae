// Comments, each in the thread of an item or of one of its phrases, and the votes on them. The database itself keeps
// the counts of items and phrases in step, so they also hold when answers or an account take comments along.
#pragma once

#include <string>

#include "service/frame/call.h"

namespace zorvic::service {

/// In place of a phrase index.
constexpr int64_t kWholeItemThread = 9999;

struct Thread {
    std::string postId;
    int64_t phraseIndex = kWholeItemThread;
};

struct Author {
    /// The authors of the samples have ids below those of the accounts, and no account.
    UserId id = kGuest;
    std::string name;
    bool expert = false;
    bool assistant = false;
};

struct NewComment {
    Thread thread;
    /// 0 for one that answers nobody.
    int64_t parentId = 0;
    Author author;
    std::string html;
    int64_t writtenAt = 0;
    /// Stands for the votes of other learners.
    int sampleVotes = 0;
    bool approved = false;
};

void createCommentTables(Database& db);
/// Returns its id. Ids grow, so they give the order of writing.
int64_t addComment(Database& db, const NewComment& comment);

}  // namespace zorvic::service
