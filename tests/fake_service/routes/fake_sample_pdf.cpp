/*
 * Writes small PDF files from text alone, with no PDF library. makeSamplePdf lays out the objects
 * of a document, passing the title through pdfText, and pdfFromObjects numbers them, joins them
 * and adds the cross-reference table.
 */
#include "fake_sample_pdf.h"

#include <QList>

namespace fake {
namespace {

// PDF literal strings need "(", ")" and "\" escaped; anything outside printable ASCII is replaced
// so that the standard Helvetica encoding can show it.
QByteArray pdfText(const QString& text) {
    QByteArray out;
    // Works on UTF-16 units, so a character outside the basic plane becomes two question marks.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '(' || u == ')' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            out += '?';
        }
    }
    return out;
}

} // namespace

// Objects are numbered from 1 in list order, and the trailer names object 1 as the root, so the
// catalog must come first.
QByteArray pdfFromObjects(const QList<QByteArray>& objects) {
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the byte where "1 0 obj" begins: 15 for
        // the first, right after the header.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, hence the zero padding and the space before the line
    // end.
    for (const qsizetype off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray makeSamplePdf(const QString& title, int pages) {
    pages = qMax(1, pages);
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content stream per page.
    QList<QByteArray> objects;
    QByteArray kids;
    // Pages take the even numbers from 4 and their contents the odd ones from 5, so two pages give
    // "4 0 R 6 0 R". The loop below must append in that order.
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(4 + 2 * i) + " 0 R ";
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " +
                   QByteArray::number(pages) + " >>";
    objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (int i = 0; i < pages; ++i) {
        const QByteArray content = "BT /F1 18 Tf 40 340 Td (" + pdfText(title) +
                                   ") Tj 0 -40 Td (Halaman " + QByteArray::number(i + 1) +
                                   ") Tj ET";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources << /Font << "
                   "/F1 3 0 R >> >> "
                   "/Contents " +
                       QByteArray::number(5 + 2 * i) + " 0 R >>";
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                       "\nendstream";
    }
    return pdfFromObjects(objects);
}

} // namespace fake
