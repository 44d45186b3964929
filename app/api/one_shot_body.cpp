/*
 * Serves a request body from memory as a random-access device whose position can move forward but
 * not back.
 */
#include "api/one_shot_body.h"

#include <cstring>

OneShotBody::OneShotBody(QByteArray data, QObject* parent)
    : QIODevice(parent), m_data(std::move(data)) {
    open(QIODevice::ReadOnly);
}

bool OneShotBody::seek(qint64 pos) {
    // After 10 bytes are read, seek(0) fails while seek(10) still goes to the base class.
    if (pos < this->pos())
        return false;
    return QIODevice::seek(pos);
}

qint64 OneShotBody::readData(char* data, qint64 maxSize) {
    const qint64 at = pos();
    const qint64 n = qMin(maxSize, qint64(m_data.size()) - at);
    // At or past the end n is zero or negative; returning here keeps a negative count out of the
    // size_t cast.
    if (n <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + at, size_t(n));
    return n;
}
