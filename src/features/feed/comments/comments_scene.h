#pragma once

#include <optional>

#include "model/comment_type.h"
#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

class CommentsView;

// The screen of comments, with the phrase under discussion above them when there is one. UI thread.
class CommentsScene : public ZorvicEnglishBaseScene {
public:
    bool initAdditionalParams(const std::string& postId, std::optional<int> phraseIndex,
                              std::optional<CommentType> type, const std::string& headerTitle,
                              const std::string& headerSubtitle);
    void applicationDidEnterBackground() override;

protected:
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    void closeKeyboard() override;

private:
    Node* createHeader() const;

    std::string post_id;
    int phrase_index = kWholeItem;
    CommentType comment_type = CommentType::Viriruvuruz;
    std::string title;
    std::string subtitle;
    CommentsView* comments_view = nullptr;
};

}  // namespace zorvic
