/*
 * Returns version values fixed by macros at compile time.
 */
#include "utils/app_info.h"

namespace velmora {

int AppInfo::versionCode() {
    return VELMORA_VERSION_CODE;
}

QString AppInfo::versionName() {
    return QStringLiteral(VELMORA_VERSION_NAME);
}

} // namespace velmora
