#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

namespace velmora {

// The reload of the offline library's list, which the offline reader asks for after it changed
// a book's row. The offline library answers it while it exists; without it a request does
// nothing.
class VELMORA_APP_EXPORT OfflineListRefresh {
public:
    // `owner` answers with `handler` until it is destroyed or another owner takes over.
    static void setHandler(QObject* owner, std::function<QCoro::Task<>()> handler);
    static QCoro::Task<> request();
};

} // namespace velmora
