#pragma once

#include "ui/navigation/popups/zorvic_english_base_popup.h"

namespace zorvic {

class CheckBox;
class Label;

// Lets the learner choose the interface language; once the service knows of a new one, the app starts over in it.
class LocalizationPopup : public ZorvicEnglishBasePopup {
public:
    static LocalizationPopup* create();

private:
    struct Row {
        std::string code;
        CheckBox* mark;
        Label* name;
    };

    void showContent() override;
    void addTopBar(float height);
    void addButtons(Node* body);
    void addList(Node* body, const std::vector<std::string>& codes);
    Node* createRow(const std::string& code, float width);
    void select(const std::string& code);
    void newLocalization();

    std::string initialLanguage;
    std::string selectedLanguage;
    std::vector<Row> _rows;
};

}  // namespace zorvic
