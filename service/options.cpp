#include "service/options.h"

namespace zorvic::service {

std::string builtMediaFolder() {
    return ZORVIC_MEDIA_DIR;
}

}  // namespace zorvic::service
