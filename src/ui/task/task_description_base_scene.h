#pragma once

#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/task/task_facts.h"

namespace zorvic {

class DynamicLoadingScrollView;

// The "details" page of a video lesson: its facts, its text and, once the derived screen has loaded them, the cards of
// similar lessons. UI thread.
class TaskDescriptionBaseScene : public ZorvicEnglishBaseScene, protected TaskFacts {
protected:
    virtual std::string getDescription() const = 0;
    // Loads the similar lessons; initUI ends with it.
    virtual void startDownload() = 0;

    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;

    // Each card is `cardWidth` wide.
    void addSimilar(const std::vector<Node*>& cards);

    float cardWidth = 0;
    DynamicLoadingScrollView* scroll = nullptr;
    int columns = 1;

private:
    Node* createText() const;
};

}  // namespace zorvic
