#pragma once

#include <QCoro/QCoroTask>

namespace velmora {

class AppTheme {
public:
    // Sets the registered ThemeController's tenant colour; does nothing when there is none.
    static QCoro::Task<> changePerpusTheme();
};

} // namespace velmora
