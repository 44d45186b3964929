/*
 * Runs IndexController's onInit again when that controller is registered, and otherwise ends at
 * once with an empty value.
 */
#include "presentation/highlight/controller/highlight_reload.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"

#include <QPointer>
#include <QVariant>

namespace velmora {

QCoro::QmlTask HighlightReload::run() {
    // Captures nothing, because the closure is gone when run returns while the coroutine may still
    // wait.
    return []() -> QCoro::Task<QVariant> {
        Registry& registry = Registry::global();
        if (!registry.isRegistered<IndexController>())
            co_return QVariant();
        QPointer<IndexController> index(&registry.find<IndexController>());
        co_await index->onInit();
        co_return QVariant();
    }();
}

} // namespace velmora
