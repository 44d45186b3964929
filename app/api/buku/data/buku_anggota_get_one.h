#pragma once

#include "api/api_response.h"
#include "api/koleksi/model/model_koleksi.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's own copy of a book.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<model_koleksi::BukuAnggota>>
getOneBukuAnggota(QString idBukuAnggota);
