#pragma once

#include <string>

#include "model/filter.h"
#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

class ColorButton;
class DynamicLoadingScrollView;

// The base of the pages that describe a book, a podcast or a dialogue: a list of blocks over a start button. The
// derived screen loads its item in startDownload and then calls showContent, or showDisconnect.
class DescriptionCompositeBaseScene : public ZorvicEnglishBaseScene {
public:
    void onEnter() override;

protected:
    // The blocks from the top, with the facts and the description after the cover. Null leaves one out.
    virtual Node* createCover() = 0;
    virtual Node* createAdditionalDescription() = 0;
    virtual Node* createUserProgress() = 0;
    virtual Node* createCommentsPanel() = 0;
    virtual Node* createDownloadPanel() = 0;
    virtual Node* createLastBlock() = 0;

    // Refreshes the blocks, after showContent and whenever the screen enters, which may be before they exist.
    virtual void updateInfo() = 0;
    virtual void startDownload() = 0;
    // A tap on the start button.
    virtual void start() = 0;

    virtual std::string getStartBtnText() const = 0;
    virtual int getPostDifficulty() const = 0;
    // FilterAccent::Other shows no flag.
    virtual ZorvicStructs::FilterAccent getPostAccent() const = 0;
    virtual std::string getPostDate() const = 0;
    virtual std::string getPostTitle() const = 0;
    // Shown in the Russian interface only.
    virtual std::string getPostSubTitle() const { return {}; }
    virtual std::string getPostDescription() const = 0;

    virtual Node* createDescription(const std::string& title, const std::string& subtitle,
                                    const std::string& description);
    virtual Node* createPostInfo(int difficulty, ZorvicStructs::FilterAccent accent, const std::string& date);

    void initUI() override;
    // With a height, the screen has a bottom panel of its own in place of the start button.
    void showContent(float bottomHeight = 0);
    // Returns the bar that holds it.
    Node* addStartButton();
    void addBlock(Node* block);
    void showDisconnect();

    DynamicLoadingScrollView* scroll = nullptr;
    // Named "start".
    ColorButton* startButton = nullptr;
};

}  // namespace zorvic
