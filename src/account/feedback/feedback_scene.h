#pragma once

#include "ui/navigation/sheets/qv_base_bottom_scene.h"

namespace zorvic {

class EditBox;
class Widget;

// The sheet in which the learner writes to support. UI thread.
class FeedbackScene : public QVBaseBottomScene {
private:
    void showContent() override;
    std::string getTopTitle() const override;
    float getVertIndent() const override;

    Node* createEmailField();
    Node* createMessageField();
    Node* createSendButton();
    bool checkFields() const;
    void sendFeedback(Widget* button);

    EditBox* emailBox = nullptr;
    EditBox* textBox = nullptr;
};

}  // namespace zorvic
