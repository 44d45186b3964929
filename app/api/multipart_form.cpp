/*
 * Builds a multipart/form-data body in memory. The body always ends with the closing boundary, so
 * it is complete after construction and after each added part; adding a part removes that ending,
 * appends, and puts it back. Text fields and files share this one path.
 */
#include "api/multipart_form.h"

#include <QRandomGenerator>

MultipartForm::MultipartForm() {
    // 16 random bytes: a boundary that no file body will contain by chance.
    QByteArray random(16, Qt::Uninitialized);
    // Four 32-bit words fill exactly the 16 bytes; the count and the array size must change
    // together.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), 4);
    m_boundary = "velmora-" + random.toHex();
    m_body = closing();
}

QByteArray MultipartForm::closing() const {
    return "--" + m_boundary + "--\r\n";
}

void MultipartForm::addPart(const QByteArray& headers, const QByteArray& bytes) {
    const QByteArray end = closing();
    // The headers already end in a line break, so the extra one makes the blank line that
    // separates them from the content.
    const QByteArray opening = "--" + m_boundary + "\r\n" + headers + "\r\n";
    m_body.chop(end.size());
    // One allocation: the part's bytes are copied once.
    m_body.reserve(m_body.size() + opening.size() + bytes.size() + 2 + end.size());
    m_body.append(opening).append(bytes).append("\r\n").append(end);
}

// Keeps a name inside its quoted header parameter: a"b becomes a%22b, and line breaks cannot start
// a new header.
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
    addPart("Content-Disposition: form-data; name=\"" + escapeParameter(name) + "\"\r\n",
            value.toUtf8());
}

void MultipartForm::addFile(const QString& name, const QString& fileName,
                            const QByteArray& contentType, const QByteArray& bytes) {
    QByteArray type = contentType;
    // A line break in the type would end the header early, so each becomes a space.
    type.replace('\r', ' ').replace('\n', ' ');
    addPart("Content-Disposition: form-data; name=\"" + escapeParameter(name) + "\"; filename=\"" +
                escapeParameter(fileName) + "\"\r\nContent-Type: " + type + "\r\n",
            bytes);
}

// Must accompany this same form's body, since the boundary differs for every instance.
QByteArray MultipartForm::contentType() const {
    return "multipart/form-data; boundary=" + m_boundary;
}
