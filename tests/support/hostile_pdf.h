#pragma once

// Small PDF files whose page tree claims far more pages than they hold, as an attacker would
// send them, for tests and benchmarks of the PDF view.

#include <QByteArray>
#include <QList>

namespace velmora::test {

// A PDF of the given objects (object n is objects[n - 1], object 1 the catalogue) with a correct
// cross-reference table.
inline QByteArray assemblePdf(const QList<QByteArray>& objects) {
    QByteArray out("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

inline QByteArray pdfPageObject(int parent) {
    return "<< /Type /Page /Parent " + QByteArray::number(parent) +
           " 0 R /MediaBox [0 0 420 595] >>";
}

// `levels` /Pages nodes, each listing the next one twice: 2^levels pages in about 100 bytes a
// level (20 levels claim 1,048,576 pages in 2.3 KB).
inline QByteArray pageTreeBomb(int levels = 20) {
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int level = 0; level < levels; ++level) {
        const int self = level + 2;
        const QByteArray child = QByteArray::number(self + 1) + " 0 R";
        QByteArray node = "<< /Type /Pages /Kids [" + child + " " + child + "] /Count " +
                          QByteArray::number(qint64(1) << (levels - level));
        if (level > 0)
            node += " /Parent " + QByteArray::number(self - 1) + " 0 R";
        objects.append(node + " >>");
    }
    objects.append(pdfPageObject(levels + 1));
    return assemblePdf(objects);
}

// One /Pages node listing the same page `times` times (a million make about 6 MB).
inline QByteArray pageKidsBomb(int times = 1000000) {
    QByteArray kids;
    kids.reserve(qsizetype(times) * 6);
    for (int i = 0; i < times; ++i)
        kids += "3 0 R ";
    return assemblePdf(
        {"<< /Type /Catalog /Pages 2 0 R >>",
         "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(times) + " >>",
         pdfPageObject(2)});
}

// Three real pages under a /Pages node whose /Count claims `claimed`.
inline QByteArray pageCountLie(int claimed = 1000000) {
    return assemblePdf(
        {"<< /Type /Catalog /Pages 2 0 R >>",
         "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count " + QByteArray::number(claimed) + " >>",
         pdfPageObject(2), pdfPageObject(2), pdfPageObject(2)});
}

} // namespace velmora::test
