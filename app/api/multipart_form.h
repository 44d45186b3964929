#pragma once

#include "velmora_app.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A multipart/form-data body, built into bytes at once so that a replay after a token renewal
// sends exactly the same bytes.
class VELMORA_APP_EXPORT MultipartForm {
public:
    MultipartForm();

    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& bytes);

    QByteArray contentType() const; // "multipart/form-data; boundary=..."
    QByteArray toBytes() const;
    QByteArray boundary() const { return m_boundary; }

    // Quoted header parameter: '"', CR and LF percent-escaped so a name cannot break the header.
    static QByteArray escapeParameter(const QString& value);

private:
    struct Part {
        QByteArray headers;
        QByteArray bytes;
    };
    QByteArray m_boundary;
    QList<Part> m_parts;
};
