#include "app/sync_helper.h"

#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"

namespace zorvic {

// A manager with progress recorded offline sends that first, or the service's older state would overwrite it.
void SyncHelper::startSync() {
    videoExercises().sendOfflineProgress([] { videoExercises().requestSync(); });
}

}  // namespace zorvic
