/*
 * Carries one ready-made sentence for the screen, kept as a QString for display and as a prefixed
 * std::string for what().
 */
#pragma once

#include "velmora_app.h"

#include <QString>

#include <exception>
#include <string>

// The one failure a screen sees when it asks for a book; `message` is shown as it is.
class VELMORA_APP_EXPORT BookLoadException : public std::exception {
public:
    static inline const QString downloadFailed =
        QStringLiteral("Buku gagal diunduh. Periksa koneksi lalu coba lagi.");
    static inline const QString notStored = QStringLiteral(
        "Buku belum tersimpan di perangkat ini. Sambungkan ke internet untuk membukanya.");
    static inline const QString storeUnavailable =
        QStringLiteral("Penyimpanan buku di perangkat ini sedang tidak bisa dibuka. Tutup lalu "
                       "buka lagi aplikasinya.");
    static inline const QString storageFull =
        QStringLiteral("Buku tidak dapat disimpan di perangkat ini. Periksa ruang penyimpanan "
                       "lalu coba lagi.");
    static inline const QString cannotOpen =
        QStringLiteral("Buku tidak dapat dibuka. Coba lagi beberapa saat lagi.");

    // m_text is built from m_message, since the parameter has already been moved from. Members
    // initialise in declaration order, so m_message must stay declared before m_text.
    explicit BookLoadException(QString message)
        : m_message(std::move(message)),
          m_text(QStringLiteral("BookLoadException: %1").arg(m_message).toStdString()) {}
    const QString& message() const noexcept { return m_message; }
    // The pointer refers to m_text and is valid only as long as this exception object lives.
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    QString m_message;
    std::string m_text;
};
