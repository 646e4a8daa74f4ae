#pragma once

// What nearly every screen is built with, for source files; headers include only what they name.

#include "core/localization/tr.h"
#include "engine/actions/actions.h"
#include "ui/layout/labels.h"
#include "ui/layout/node_utils.h"
#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"
#include "ui/style/colors.h"
#include "ui/style/fonts.h"
#include "ui/style/sizes.h"
#include "ui/widgets/basic/color_button.h"
#include "ui/widgets/factory/buttons.h"
#include "ui/widgets/factory/shapes.h"
