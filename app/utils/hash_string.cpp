/*
 * Hashes text in one call; the 32-byte digest becomes 64 ASCII characters, so fromLatin1 loses
 * nothing.
 */
#include "utils/hash_string.h"

#include <QCryptographicHash>

namespace velmora {

QString hashString(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace velmora
