#pragma once

#include "engine/widgets/video_player.h"
#include "features/dictionary/lookup/word_full_info_helper.h"

namespace zorvic {

// The video pieces in which a word occurs, as pages: a poster over the phrase, and a row of dots. One player serves
// them all. The buttons are named "play_example", "previous_example" and "next_example". UI thread.
class VideoPreviewsWidget : public Widget {
public:
    // `size` is that of the video, which is centred if `width` is greater. Without pieces the widget has no height.
    static VideoPreviewsWidget* create(Size size, const WordFullInfo& card, float width = 0);
    using Widget::init;
    bool init(Size size, const WordFullInfo& card, float width);

    void play();
    void nextVideo();
    void prevVideo();
    void stopCurrentVideo();

    // A page has been turned, and the height may be another.
    std::function<void()> resizeCallback = [] {};

private:
    struct Page {
        std::string videoUrl;
        // Null without a URL.
        Node* poster = nullptr;
        Node* texts = nullptr;
        Node* dot = nullptr;
    };

    void addScreen(Size size);
    void addButtons();
    Node* addPoster(const std::string& url);
    void turnTo(size_t page);
    void layOut();
    // The current page, at rest.
    void changeVideoPreviewVisibility();

    std::vector<Page> _pages;
    size_t _currentPage = 0;
    Layout* _screen = nullptr;
    VideoPlayer* _player = nullptr;
    // It spins until a poster has come or the last has failed.
    Weak<Node> _loader;
    int _postersAwaited = 0;
    Widget* _playButton = nullptr;
    Widget* _nextButton = nullptr;
    Widget* _previousButton = nullptr;
    Node* _dots = nullptr;
};

}  // namespace zorvic
