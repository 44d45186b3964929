/*
 * Turns the optional changes into a partial JSON body and sends it as a patch.
 */
#include "api/auth/data/auth_update_profile.h"

QCoro::Task<APIResponse<AuthProfile>> updateYourProfile(UpdateProfileInput input) {
    // Made an object up front, so that a call without any change sends {} and not a JSON null.
    wire::Json body = wire::Json::object();
    if (input.nama)
        body["nama"] = input.nama->toStdString();
    if (input.noTelepon)
        body["noTelepon"] = input.noTelepon->toStdString();
    if (input.jenisKelamin)
        body["jenisKelamin"] = input.jenisKelamin->toStdString();
    // A JSON null counts as not given here, while the other members are tested for presence alone.
    if (input.profil && !input.profil->is_null())
        body["profil"] = *input.profil;
    // An empty list is still sent, as [], which is not the same as leaving the key out.
    if (input.kategoriMinat) {
        wire::Json ids = wire::Json::array();
        for (const QString& id : *input.kategoriMinat)
            ids.push_back(id.toStdString());
        body["kategoriMinat"] = std::move(ids);
    }
    APIParam<AuthProfile> param;
    param.path = QStringLiteral("/auth/update-your-profile");
    param.data = std::move(body);
    return apiClient().patch(std::move(param));
}
