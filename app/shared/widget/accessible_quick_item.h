#pragma once

#include "velmora_app.h"

namespace velmora {

// What Qt Quick's own accessible items and windows get wrong, mended in the interfaces Qt Quick
// would make for them: a disabled item reports itself enabled and focusable, an action that both
// the item and a QML handler answer is listed twice, hidden items (a page under the top one, a
// closed answer) stay in the tree, a popup's node has no name, the page under an open popup
// stays in the tree and answers a press, and nothing can read as expanded or collapsed (an item
// with a `bool expanded` property here does). Here the popup on top (a sheet, a dialog, a menu, a
// drop-down list) is all a screen reader reaches and can press, named by its popup's `title`.
// Everything else is Qt Quick's.
//
// The factory makes Qt Quick's interface classes itself instead of asking the accessibility
// cache for them, so the cache holds one interface per object, as it requires.
class VELMORA_APP_EXPORT AccessibleQuickItem {
public:
    // Puts the mended interfaces between Qt Quick and every accessibility client, before Qt
    // Quick's own factory; more calls do nothing.
    static void install();
};

} // namespace velmora
