/*
 * Pins down the e-mail and password rules of the sign-in forms with two tables of inputs and
 * expected results. Each _data function fills the rows, and the test of the same name runs once
 * per row on a plain function call. No window is involved, so the program runs without a GUI
 * application.
 */
#include "shared/sign_in/auth_form_rules.h"

#include <QTest>

class TstAuthFormRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void email_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "budi@contoh.ac.id" << true;
        QTest::newRow("two-letter tld") << "a@b.co" << true;
        QTest::newRow("dotted local part") << "budi.santoso@contoh.id" << true;
        QTest::newRow("quoted local part") << "\"budi santoso\"@contoh.id" << true;
        QTest::newRow("ip literal") << "budi@[10.0.0.1]" << true;
        QTest::newRow("no dot in domain") << "budi@contoh" << false;
        // Together with the two-letter row this fixes the shortest accepted ending at two letters.
        QTest::newRow("one-letter tld") << "budi@contoh.c" << false;
        QTest::newRow("leading blank") << " budi@contoh.ac.id" << false;
        // The whole text must match: in many regex dialects a pattern closed with $ would still
        // accept one final line break.
        QTest::newRow("trailing line break") << "budi@contoh.ac.id\n" << false;
        QTest::newRow("no-break space inside")
            << QString::fromUtf8("bu\u00a0di@contoh.id") << false;
        QTest::newRow("double dot") << "budi..s@contoh.id" << false;
        QTest::newRow("two at signs") << "a@b@contoh.id" << false;
        QTest::newRow("non-ascii tld") << QString::fromUtf8("a@b.\u00e9\u00e9") << false;
        QTest::newRow("empty") << "" << false;
    }
    void email() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmail(text), valid);
    }

    // An empty message column means no complaint, which is also what an empty password gets. The
    // last row sits exactly on the length limit: six plain characters plus an emoji of two units
    // make 8.
    void password_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "";
        // Seven characters with upper case, lower case, digit and symbol, so only the length can
        // be at fault.
        QTest::newRow("seven with all kinds") << "Ab1!xyz"
                                              << "Password minimal 8 karakter";
        // This one lacks a capital, a digit and a symbol, yet only the capital is reported: the
        // rules are checked in a fixed order and the first failure wins. The rows below each meet
        // the earlier rules to reach the next.
        QTest::newRow("lower only") << "abcdefgh"
                                    << "Password harus mengandung huruf besar (A-Z)";
        QTest::newRow("no lower") << "ABCDEFG1!"
                                  << "Password harus mengandung huruf kecil (a-z)";
        QTest::newRow("no digit") << "Abcdefgh"
                                  << "Password harus mengandung angka (0-9)";
        QTest::newRow("no symbol") << "Abcdefg1"
                                   << "Password harus mengandung simbol (!@#$%^&*)";
        // These three rows show that a character which is neither letter nor digit does not count
        // as a symbol by that alone.
        QTest::newRow("hyphen is no symbol") << "Abcdef1-"
                                             << "Password harus mengandung simbol (!@#$%^&*)";
        QTest::newRow("underscore is no symbol") << "Abcdef1_"
                                                 << "Password harus mengandung simbol (!@#$%^&*)";
        QTest::newRow("blank is no symbol") << "Abcdef1 "
                                            << "Password harus mengandung simbol (!@#$%^&*)";
        // Eight units long, so it passes the length rule; its accented capital lies outside A-Z
        // and does not count.
        QTest::newRow("non-ascii capital")
            << QString::fromUtf8("\u00c9bcdef1!") << "Password harus mengandung huruf besar (A-Z)";
        QTest::newRow("valid") << "Rahasia1!"
                               << "";
        // The message names only some of the symbols. Quote, brace and angle bracket are accepted
        // as well, so the text is not the full list.
        QTest::newRow("quote symbol") << "Rahasia1\""
                                      << "";
        QTest::newRow("brace symbol") << "Rahasia1}"
                                      << "";
        QTest::newRow("angle symbol") << "Rahasia1<"
                                      << "";
        // Length counts UTF-16 units: one emoji is two.
        QTest::newRow("surrogate pair counts two") << QString::fromUtf8("Ab1!xy\U0001F600") << "";
    }
    void password() {
        QFETCH(QString, password);
        QFETCH(QString, message);
        // A missing result becomes an empty string here, so the table can state both outcomes in
        // one text column.
        QCOMPARE(validasiPasswordBaru(password).value_or(QString()), message);
    }
};

QTEST_GUILESS_MAIN(TstAuthFormRules)
#include "tst_auth_form_rules.moc"
