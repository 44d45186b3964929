#pragma once

// Generated PDF documents for tests and benchmarks: pages the caller draws, or pages that each
// carry "Halaman <n>" and, where the caller asks, more text.

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace velmora::test {

// A document of `pages` pages at 72 dots per inch (a point a pixel), each drawn by `paint` (with
// the page number, from 1).
inline QByteArray makePaintedPdf(int pages, const std::function<void(QPainter&, int page)>& paint,
                                 const QPageSize& size = QPageSize(QPageSize::A5)) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setPageSize(size);
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("velmora tests"));
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            paint(painter, page);
        }
    }
    return bytes;
}

inline QByteArray makeTestPdf(int pages, const std::function<QString(int page)>& extraText = {},
                              const QPageSize& size = QPageSize(QPageSize::A5)) {
    return makePaintedPdf(
        pages,
        [&extraText](QPainter& painter, int page) {
            QFont font = painter.font();
            font.setPointSize(14);
            painter.setFont(font);
            painter.drawText(40, 60, QStringLiteral("Halaman %1").arg(page));
            if (extraText) {
                const QString extra = extraText(page);
                if (!extra.isEmpty())
                    painter.drawText(QRect(40, 100, 320, 400), Qt::TextWordWrap, extra);
            }
        },
        size);
}

} // namespace velmora::test
