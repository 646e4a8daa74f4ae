#include "app/main_delegate.h"

#include "app/sync_helper.h"

namespace zorvic {

void MainDelegate::resetFeatures() {}

void MainDelegate::startSync() {
    SyncHelper::startSync();
}

void MainDelegate::uploadOfflineRecords() {}

}  // namespace zorvic
