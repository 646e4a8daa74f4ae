/*
 * Lays out the area under a lesson's video: a scrolling description that fills the height left
 * above a bar of two buttons. init builds the frame, showDescription fills it once the facts are
 * known, and the setters then adjust captions in place. showNoExercise replaces the buttons with a
 * message and clears their pointers, which the later setters check before use.
 */
#include "ui/task/lesson_panel.h"

#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"

namespace zorvic {
namespace {

constexpr Color kLineColor = QVColor::getLightBlueGreyThree();

ColorButton* createButton(float width, const std::string& caption, Color face) {
    ColorButton::Option look = ColorButton::filled(caption, face);
    look.text_config.font_size = QVFontSize::getXS();
    return ColorButton::createWithOption({width, QVSizes::getDefaultBtnHeight()}, look);
}

// 0 or less gives the start caption, 1 to 99 the continue one and 100 or more the repeat one;
// `wide` matters just for the middle range.
std::string startCaption(int progress, bool wide) {
    if (progress <= 0) return tr("start_task_caps");
    if (progress >= 100) return tr("repeat_task_caps");
    return wide ? tr("continue_task_caps") : tr("continue_caps");
}

}  // namespace

LessonPanel* LessonPanel::create(Size size, int progress, Callback onWatch, Callback onStart) {
    return createInitialized<LessonPanel>(size, progress, std::move(onWatch), std::move(onStart));
}

ColorButton* LessonPanel::createStartButton(float width, int progress, bool wide) {
    return named("start", createButton(width, startCaption(progress, wide), QVColor::getTurtleGreen()));
}

// For example, "Comments" and 3 give "Comments (3)".
std::string LessonPanel::countedText(const std::string& text, size_t count) {
    return text + " (" + std::to_string(count) + ")";
}

bool LessonPanel::init(Size size, int progress, Callback onWatch, Callback onStart) {
    setContentSize(size);
    const float margin = indent(2);
    // The bottom inset is part of the bar's height and the buttons hang from its top, so they stay
    // clear of the inset.
    const float barHeight = QVSizes::getDefaultBtnHeight() + SafeAreaInsetsHelper::getBottom() + 2 * margin;
    _bottomBar = pin(this, Layout::create({size.width, barHeight}), Anchor::BottomLeft);

    // Three margins: left, between the buttons and right. A width of 640 with a margin of 20 gives
    // two buttons of 290.
    const float buttonWidth = (size.width - 3 * margin) / 2;
    _watchButton = createButton(buttonWidth, tr("watch_vp_caps"), QVColor::getWaterBlue());
    pin(_bottomBar, _watchButton, Anchor::TopLeft, {margin, -margin})->onTap(std::move(onWatch));
    _startButton = createStartButton(buttonWidth, progress, ScreenSizeManager::isTablet());
    pin(_bottomBar, _startButton, Anchor::TopRight, {-margin, -margin})->onTap(std::move(onStart));

    _descriptionScroll = pin(this, DynamicLoadingScrollView::create(), Anchor::TopLeft);
    _descriptionScroll->setContentSize({size.width, size.height - barHeight});
    _descriptionScroll->_load_disabled = true;
    return true;
}

void LessonPanel::showDescription(Node* facts, const std::vector<Row>& rows) {
    CustomWidgets::addBottomLine(facts, kLineColor);
    _descriptionScroll->addChildWithAutoPosition(facts);
    // An empty list must stop here, since the share below divides by the number of rows.
    if (rows.empty()) return;

    // Under a title that leaves no room at all, the rows stay readable and the list scrolls.
    const float share = (_descriptionScroll->getHeight() - facts->getHeight()) / rows.size();
    // In design points the limits are 42 and 96. With 300 left, four rows get 75 each, two would
    // get 150 and are cut to 96, and ten would get 30 and are raised to 42.
    const float height = std::clamp(share, 1.5f * QVFontSize::getS(), QVSizes::getDefaultSettingPanelHeight());
    for (const Row& row : rows) _descriptionScroll->addChildWithAutoPosition(createRow(row, height));
}

Node* LessonPanel::createRow(const Row& row, float height) {
    Layout* line = Layout::create({getWidth(), height});
    line->onTap(row.action);
    // Labels are kept in the order the rows are made, which is what lets setRowText find a row by
    // its index.
    _rowLabels.push_back(pin(line, regularLabel(row.text, QVFontSize::getS()), Anchor::Left, {indent(2), 0}));
    pin(line, picture("personal_plan/arrow_next.png", dp(24), QVColor::getCharcoalGrey()), Anchor::Right,
        {-indent(2), 0});
    CustomWidgets::addBottomLine(line, kLineColor);
    return line;
}

void LessonPanel::setRowText(size_t index, const std::string& text) {
    if (index < _rowLabels.size()) _rowLabels[index]->setString(text);
}

void LessonPanel::showNoExercise() {
    if (!_watchButton) return;
    // The middle is measured while the button still exists, because the bar is emptied below.
    // Clearing both pointers makes setPlaying and setProgress skip the removed buttons, and makes
    // a second call return at once.
    const float middle = middleOf(std::exchange(_watchButton, nullptr));
    _startButton = nullptr;
    _bottomBar->removeAllChildren();
    place(_bottomBar, regularLabel(tr("grammar_no_task"), QVFontSize::getS()), Anchor::Center,
          {getWidth() / 2, middle});
}

void LessonPanel::setProgress(int progress) {
    if (_startButton) _startButton->setText(startCaption(progress, ScreenSizeManager::isTablet()));
}

void LessonPanel::setPlaying(bool playing) {
    if (_watchButton) _watchButton->setText(playing ? tr("pause_caps") : tr("watch_vp_caps"));
}

}  // namespace zorvic
