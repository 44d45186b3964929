/*
 * Keeps the raw bytes of a fixed list of SVG assets in one hash, keyed by asset path.
 * prechacheImages() hands one job per asset to FirstFrame, and each job later reads and checks its
 * file on the application's thread. cachedSvg() only looks up and never loads. The hash has no
 * lock.
 */
#include "utils/image_utils.h"

#include "utils/first_frame.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSvgRenderer>
#include <QTimer>

namespace velmora {

namespace {

QHash<QString, QByteArray>& cache() {
    static QHash<QString, QByteArray> svgs;
    return svgs;
}

void load(const QString& assetPath) {
    // Checked again here: two prechacheImages() calls before the first load runs queue the same
    // path twice.
    if (cache().contains(assetPath))
        return;
    // QFile takes the ":/" form of a resource path, while assetUrl() builds the "qrc:/" URL form.
    QFile file(QStringLiteral(":/") + assetPath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A failed open leaves the bytes empty and ends here too. Nothing is inserted, so a later
    // prechacheImages() tries the asset again.
    if (bytes.isEmpty() || !QSvgRenderer(bytes).isValid()) {
        qDebug().noquote() << "Image warm-up skipped" << assetPath;
        return;
    }
    cache().insert(assetPath, bytes);
}

} // namespace

const QStringList& ImageUtils::warmUpList() {
    static const QStringList list{
        QStringLiteral("assets/illustrations/office.svg"),
        QStringLiteral("assets/illustrations/chart.svg"),
        QStringLiteral("assets/icons/whatsapp.svg"),
        QStringLiteral("assets/icons/all-category.svg"),
        QStringLiteral("assets/icons/category-bg.svg"),
        QStringLiteral("assets/icons/coin.svg"),
        QStringLiteral("assets/illustrations/token.svg"),
        QStringLiteral("assets/illustrations/empty.svg"),
    };
    return list;
}

void ImageUtils::prechacheImages() {
    for (const QString& assetPath : warmUpList()) {
        if (cache().contains(assetPath))
            continue;
        // Each load in a turn of its own, once the first screen is shown.
        QObject* app = QCoreApplication::instance();
        FirstFrame::then(app, [app, assetPath] {
            QTimer::singleShot(0, app, [assetPath] { load(assetPath); });
        });
    }
}

QByteArray ImageUtils::cachedSvg(const QString& assetPath) {
    return cache().value(assetPath);
}

QUrl ImageUtils::assetUrl(const QString& assetPath) {
    return QUrl(QStringLiteral("qrc:/") + assetPath);
}

} // namespace velmora
