#pragma once

namespace zorvic {

// What the player and the controls of a TaskBaseScene tell the screen derived from it. UI thread.
class TaskBaseSceneDelegate {
public:
    virtual void settingsPressed() {}
    // Twenty times a second once the video is ready, also while it stands.
    virtual void playTime(float seconds) = 0;
    virtual void playerControlVisible(bool /*visible*/) {}
    virtual void repeatPressed() {}
    // Starts the download or deletes the copy, by `downloadOffered`, and brings that up to date.
    virtual void downloadPressed() = 0;
    virtual void likePressed() = 0;

protected:
    virtual ~TaskBaseSceneDelegate() = default;
};

}  // namespace zorvic
