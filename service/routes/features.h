// The features of the service. Each is one file of this folder that creates its tables, seeds its samples and adds
// its routes, in a function that features.inc names.
#pragma once

namespace zorvic::service {

class Site;

#define FEATURE(add) void add(Site& site);
#include "service/routes/features.inc"
#undef FEATURE

void addFeatures(Site& site);

}  // namespace zorvic::service
