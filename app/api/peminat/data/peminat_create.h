#pragma once

#include "api/api_client.h"
#include "api/peminat/model/model_peminat.h"

// What the non-partner interest form sends, unchanged.
struct PeminatInput {
    QString nama;
    QString email;
    QString noWhatsapp;
    QString asalKampus;
    // Left out of the body when empty.
    QString prodi;
};

// Leaves a non-partner campus's details: POST "/peminat" with "nama", "email", "noWhatsapp",
// "asalKampus", then "prodi" when it is not empty.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<Peminat>> daftarPeminat(PeminatInput input);
