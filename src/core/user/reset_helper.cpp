/*
 * Clears the state tied to the current user, from features to downloads and request timeouts.
 */
#include "core/user/reset_helper.h"

#include "core/api/account_generation.h"
#include "core/api/timeout_requests_helper.h"
#include "core/app_delegate.h"
#include "core/downloads/http_request_progress.h"

namespace zorvic {

void ResetHelper::resetManagers() {
    // Goes first, so old replies are already outdated when the features are reset.
    AccountGeneration::advance();
    appDelegate().resetFeatures();
    HttpRequestProgress::getInstance()->stopAllDownloads();
    TimeoutRequestsHelper::reset();
}

}  // namespace zorvic
