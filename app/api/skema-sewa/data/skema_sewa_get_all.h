#pragma once

#include "api/api_response.h"
#include "api/skema-sewa/model/model_skema_sewa.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The rent schemes of a book; the book id travels inside the path, also when empty.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ListSkemaSewa>> getAllSkemaSewa(QString idBuku);
