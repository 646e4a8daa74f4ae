/*
 * Calls the add function of each feature that features.inc lists, in the order of that list, on
 * the one Site that they all share.
 */
#include "service/routes/features.h"

namespace zorvic::service {

void addFeatures(Site& site) {
#define FEATURE(add) add(site);
#include "service/routes/features.inc"
#undef FEATURE
}

}  // namespace zorvic::service
