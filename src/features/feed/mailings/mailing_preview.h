#pragma once

#include "features/feed/mailings/vitamins_api_manager.h"
#include "ui/widgets/cards/preview.h"

namespace zorvic {

// The card of a mailing lesson: its title over the emblem of its list, the comment count and the mark of an opened
// lesson. It keeps a copy of the lesson and opens its page in the browser. UI thread.
class MailingPreview : public Preview {
public:
    // With a date the card has the type strip.
    static MailingPreview* create(float width, const MailingData& lesson, const std::string& publishDate = {});
    bool init(float width, const MailingData& lesson, const std::string& publishDate);

    void updateVisual() override;

private:
    using Preview::init;

    void setupImage() override;
    void setupSave() override {}
    void setupDifficult() override {}
    void setupAccent() override {}
    void setupPhrases() override {}
    void setupTypeAbout() override {}
    void setupLikes() override {}
    std::string getPreviewTypeName() const override;
    std::string getPreviewPublishDate() const override { return _publishDate; }
    Color getPreviewTypeStartColor() const override { return {0, 188, 136}; }
    Color getPreviewTypeEndColor() const override { return {0, 162, 117}; }

    const std::string& id() const { return _lesson.syncInfo.id; }
    void openPage() const;
    void openComments() const;

    MailingData _lesson;
    std::string _publishDate;
};

}  // namespace zorvic
