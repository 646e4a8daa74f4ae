#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/layout.h"

namespace zorvic {

class ColorButton;
class DynamicLoadingScrollView;
class Label;

// What lies under a lesson's video: its description and rows that lead on, above the watch and start buttons. UI
// thread.
class LessonPanel : public Layout {
public:
    using Callback = std::function<void()>;
    struct Row {
        std::string text;
        Callback action;
    };

    // The progress is in percent.
    static LessonPanel* create(Size size, int progress, Callback onWatch, Callback onStart);
    using Layout::init;
    bool init(Size size, int progress, Callback onWatch, Callback onStart);

    // Starts, continues or repeats, by the progress; `wide` has room for the longer caption.
    static ColorButton* createStartButton(float width, int progress, bool wide);
    static std::string countedText(const std::string& text, size_t count);

    // The rows shrink until all of them fit.
    void showDescription(Node* facts, const std::vector<Row>& rows);
    // Does nothing when there is no such row.
    void setRowText(size_t index, const std::string& text);
    // Says so in place of the buttons.
    void showNoExercise();
    void setProgress(int progress);
    void setPlaying(bool playing);

private:
    Node* createRow(const Row& row, float height);

    Layout* _bottomBar = nullptr;
    ColorButton* _watchButton = nullptr;
    ColorButton* _startButton = nullptr;
    DynamicLoadingScrollView* _descriptionScroll = nullptr;
    std::vector<Label*> _rowLabels;
};

}  // namespace zorvic
