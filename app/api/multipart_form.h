#pragma once

#include "velmora_app.h"

#include <QByteArray>
#include <QString>

// A multipart/form-data body, built into bytes as its parts are added, so that a replay after a
// token renewal sends exactly the same bytes and the sending copies nothing: a form with a large
// file is built where the file is read (on a worker), not on the window's thread.
class VELMORA_APP_EXPORT MultipartForm {
public:
    MultipartForm();

    void addField(const QString& name, const QString& value);
    void addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                 const QByteArray& bytes);

    QByteArray contentType() const; // "multipart/form-data; boundary=..."
    // The whole body, shared with the form: no copy.
    QByteArray toBytes() const { return m_body; }
    QByteArray boundary() const { return m_boundary; }

    // Quoted header parameter: '"', CR and LF percent-escaped so a name cannot break the header.
    static QByteArray escapeParameter(const QString& value);

private:
    void addPart(const QByteArray& headers, const QByteArray& bytes);
    QByteArray closing() const;

    QByteArray m_boundary;
    // The parts so far and the closing delimiter.
    QByteArray m_body;
};
