#pragma once

#include <functional>
#include <string>

#include "engine/widgets/widget.h"

namespace zorvic {

// The bar of a description page that saves its item for offline use, shows the progress and deletes it again. It keeps
// no state: its owner sizes it and gives it the three callbacks. UI thread.
class DownloadWidget : public Widget {
public:
    DownloadWidget();
    static DownloadWidget* create();
    bool init() override;

    void updateUI();
    // Each adds its line, or recolours it.
    void setBottomLine(Color color);
    void setTopLine(Color color);

    void setContentSize(Size size) override;
    void onEnter() override;

    // Below 0: not downloaded; from 100: downloaded.
    std::function<int()> _get_download_progress_callback = [] { return -1; };
    std::function<void()> _start_download_callback = [] {};
    // Of a running download too.
    std::function<void()> _remove_download_callback = [] {};

private:
    void showNotDownloaded();
    void showDownloading(int percent);
    void showDownloaded();
    void addRow(Node* icon, const std::string& caption);

    float _indent;
    Node* _bottom_line = nullptr;
    Node* _top_line = nullptr;
};

}  // namespace zorvic
