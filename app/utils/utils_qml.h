/*
 * Offers the shared helpers to QML as one singleton that keeps no state of its own. Views call the
 * invokable methods directly and get plain values back, except for launchUrl(), whose answer
 * arrives through a task.
 */
#pragma once

#include <QCoro/QCoroQmlTask>

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The shared utilities for views: Utils.formatTanggal(date), Utils.launchUrl(address).then(...),
// Utils.tautanTanyaKoleksi(), Utils.asset("assets/icons/coin.svg"), ...
class UtilsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Utils)
    QML_SINGLETON
    Q_PROPERTY(QString versionName READ versionName CONSTANT)
    Q_PROPERTY(int versionCode READ versionCode CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE QString formatTanggal(const QDateTime& dateTime) const;
    Q_INVOKABLE bool isToday(const QDateTime& dateTime) const;
    Q_INVOKABLE double batasAtas(double minutes) const;
    Q_INVOKABLE QString labelDurasi(double minutes) const;
    Q_INVOKABLE QString tautanTanyaKoleksi() const;
    Q_INVOKABLE QString tautanLaporMasalah() const;
    Q_INVOKABLE QString tautanPeminat(const QString& kampus, const QString& nama,
                                      const QString& prodi) const;
    // The callback given to then() receives false for an address that is not a web link.
    Q_INVOKABLE QCoro::QmlTask launchUrl(const QString& address) const;
    Q_INVOKABLE QUrl asset(const QString& assetPath) const;

    // Read from QML as properties, not called; being CONSTANT, they have no change signal and must
    // not vary while the application runs.
    QString versionName() const;
    int versionCode() const;
};

} // namespace velmora
