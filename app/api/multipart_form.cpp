#include "api/multipart_form.h"

#include <QRandomGenerator>

MultipartForm::MultipartForm() {
    // 16 random bytes: a boundary that no file body will contain by chance.
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), 4);
    m_boundary = "velmora-" + random.toHex();
}

QByteArray MultipartForm::escapeParameter(const QString& value) {
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

void MultipartForm::addField(const QString& name, const QString& value) {
    m_parts.append({"Content-Disposition: form-data; name=\"" + escapeParameter(name) + "\"\r\n",
                    value.toUtf8()});
}

void MultipartForm::addFile(const QString& name, const QString& fileName,
                            const QByteArray& contentType, const QByteArray& bytes) {
    QByteArray type = contentType;
    type.replace('\r', ' ').replace('\n', ' ');
    m_parts.append({"Content-Disposition: form-data; name=\"" + escapeParameter(name) +
                        "\"; filename=\"" + escapeParameter(fileName) +
                        "\"\r\nContent-Type: " + type + "\r\n",
                    bytes});
}

QByteArray MultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + m_boundary;
}

QByteArray MultipartForm::toBytes() const {
    QByteArray out;
    for (const Part& part : m_parts)
        out += "--" + m_boundary + "\r\n" + part.headers + "\r\n" + part.bytes + "\r\n";
    out += "--" + m_boundary + "--\r\n";
    return out;
}
