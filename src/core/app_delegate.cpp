/*
 * Holds the installed delegate and falls back to one that does nothing, so callers need no null
 * check.
 */
#include "core/app_delegate.h"

namespace zorvic {
namespace {

AppDelegate* installed = nullptr;

}  // namespace

AppDelegate& appDelegate() {
    static AppDelegate none;
    return installed ? *installed : none;
}

void setAppDelegate(AppDelegate* delegate) {
    installed = delegate;
}

}  // namespace zorvic
