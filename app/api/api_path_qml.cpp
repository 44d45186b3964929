/*
 * Passes each id to the APIPath routine of the same name, but answers an empty id before the
 * client is asked for its base URL.
 */
#include "api/api_path_qml.h"

#include "api/api_path.h"

QString ApiPathQml::publicAsset(const QString& id) const {
    return id.isEmpty() ? QString() : APIPath::publicAsset(id);
}

QString ApiPathQml::asset(const QString& id) const {
    return id.isEmpty() ? QString() : APIPath::asset(id);
}

QString ApiPathQml::bookSample(const QString& bookId) const {
    return bookId.isEmpty() ? QString() : APIPath::bookSample(bookId);
}
