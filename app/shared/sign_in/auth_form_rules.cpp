/*
 * Two independent checks of form text that leave their argument unchanged. The password check
 * tries its rules in a fixed order and returns the message of the first that fails, so the order
 * decides which message appears.
 */
#include "shared/sign_in/auth_form_rules.h"

#include <QRegularExpression>

bool isValidEmail(const QString& text) {
    // anchoredPattern ends in \z, so a trailing line break cannot slip past "$"; Unicode
    // properties make \s match every blank, as the pattern's original engine does.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(
            R"re((([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))re")),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

namespace {

bool containsAny(const QString& text, auto&& test) {
    // Tests UTF-16 units, so halves of a surrogate pair are seen separately and match no ASCII
    // range.
    for (const QChar c : text) {
        if (test(c.unicode()))
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> validasiPasswordBaru(const QString& password) {
    // Empty is no error here; a caller that requires a password must test for that itself.
    if (password.isEmpty())
        return std::nullopt;
    if (password.size() < 8)
        return QStringLiteral("Password minimal 8 karakter");
    if (!containsAny(password, [](char16_t c) { return c >= u'A' && c <= u'Z'; }))
        return QStringLiteral("Password harus mengandung huruf besar (A-Z)");
    if (!containsAny(password, [](char16_t c) { return c >= u'a' && c <= u'z'; }))
        return QStringLiteral("Password harus mengandung huruf kecil (a-z)");
    if (!containsAny(password, [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return QStringLiteral("Password harus mengandung angka (0-9)");
    // Being static, it is readable in the lambda below without a capture.
    static const QString symbols = QStringLiteral("!@#$%^&*(),.?\":{}|<>");
    if (!containsAny(password, [](char16_t c) { return symbols.contains(QChar(c)); }))
        return QStringLiteral("Password harus mengandung simbol (!@#$%^&*)");
    return std::nullopt;
}
