/*
 * Looks up the two directories through Qt and returns their paths without creating them.
 */
#include "storage/offline_storage.h"

#include <QDir>
#include <QStandardPaths>

QCoro::Task<QString> direktoriBukuOffline() {
    co_return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QCoro::Task<QString> direktoriSementara() {
    co_return QDir::tempPath();
}
