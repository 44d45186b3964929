/*
 * Sorts sizes into classes: 900x450 is Compact by its height, 600x480 Medium, 1024x480 Expanded.
 */
#include "shared/layout/window_size.h"

#include <algorithm>

namespace velmora::WindowSize {

Class fromSize(const QSizeF& size) {
    if (std::min(size.width(), size.height()) < 480 || size.width() < 600)
        return Compact;
    if (size.width() >= 1024)
        return Expanded;
    return Medium;
}

} // namespace velmora::WindowSize
