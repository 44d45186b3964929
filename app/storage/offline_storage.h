#pragma once

#include "velmora_app.h"

#include <QString>

#include <QCoro/QCoroTask>

// The directory of the offline book store: the application support directory.
VELMORA_APP_EXPORT QCoro::Task<QString> direktoriBukuOffline();

// The system temporary directory.
VELMORA_APP_EXPORT QCoro::Task<QString> direktoriSementara();
