#pragma once

// Generated PDF documents for tests and benchmarks: every page carries "Halaman <n>" and,
// where the caller asks, more text.

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace velmora::test {

inline QByteArray makeTestPdf(int pages, const std::function<QString(int page)>& extraText = {},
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
        QFont font = painter.font();
        font.setPointSize(14);
        painter.setFont(font);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(40, 60, QStringLiteral("Halaman %1").arg(page));
            if (extraText) {
                const QString extra = extraText(page);
                if (!extra.isEmpty())
                    painter.drawText(QRect(40, 100, 320, 400), Qt::TextWordWrap, extra);
            }
        }
    }
    return bytes;
}

} // namespace velmora::test
