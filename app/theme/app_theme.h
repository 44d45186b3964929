#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>

namespace velmora {

class VELMORA_APP_EXPORT AppTheme {
public:
    // Sets the registered ThemeController's tenant colour; does nothing when there is none.
    static QCoro::Task<> changePerpusTheme();
};

} // namespace velmora
