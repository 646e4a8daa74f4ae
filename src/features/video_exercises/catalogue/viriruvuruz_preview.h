#pragma once

#include "features/video_exercises/data/records.h"
#include "ui/widgets/cards/preview.h"

namespace zorvic {

// The card of a video exercise, wherever exercises are listed. It keeps a copy of its record, likes, saves and deletes
// the exercise itself, and leaves opening it to its creator. UI thread.
class ViriruvuruzPreview : public Preview {
public:
    using OnOpen = std::function<void(const ViriruvuruzPreviewInfo&)>;
    using OnDelete = std::function<void(Node* card)>;

    // The card is named with the exercise's id. With a date it has the type strip.
    static ViriruvuruzPreview* create(float width, const ViriruvuruzPreviewInfo& record, OnOpen onOpen = {},
                                      OnDelete onDelete = {}, bool removeWhenNotDownloaded = false,
                                      const std::string& publishDate = {});
    bool init(float width, const ViriruvuruzPreviewInfo& record, OnOpen onOpen, OnDelete onDelete,
              bool removeWhenNotDownloaded, const std::string& publishDate);

    void updateVisual() override;

private:
    using Preview::init;

    void setupSave() override;
    int getDownloadProgress() const override;
    bool isPreviewImageCached() const override;
    std::string getPreviewImagePath() const override;
    std::string getPreviewTypeName() const override;
    std::string getPreviewPublishDate() const override { return _publishDate; }
    Color getPreviewTypeStartColor() const override { return {14, 188, 192}; }
    Color getPreviewTypeEndColor() const override { return {0, 173, 177}; }

    const std::string& id() const { return _record.syncInfo.id; }
    Params describeRecord() const;
    void like(bool liked);
    void openComments();
    void download();
    void finishPreparingDownload();
    void deleteDownload();

    ViriruvuruzPreviewInfo _record;
    std::string _publishDate;
    OnOpen _onOpen;
    OnDelete _onDelete;
};

}  // namespace zorvic
