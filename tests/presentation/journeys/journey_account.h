#pragma once

// The account journeys start with the sample member signed in, on the shell, as a previous run
// would have left him.

#include <QFloat16>

#include "journey_app.h"

#include "fake_sample_data.h"
#include "routes/navigator.h"
#include "utils/notifier.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Stands in for the browser: records the addresses the app hands to it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(const QString& scheme) : m_scheme(scheme) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

private:
    QString m_scheme;
};

namespace journey {

// Stores what a previous run leaves for a signed-in member: fresh tokens of `member`, with `prefs`
// (a library code, a user name) beside them.
inline FakeTokens storeSignIn(JourneyApp& app, const QList<QPair<QString, QVariant>>& prefs,
                              const QString& member = QString::fromLatin1(fake_sample::kMemberId)) {
    const FakeTokens tokens = app.service().auth().issueTokens(member);
    QList<QPair<QString, QVariant>> entries{{QStringLiteral("isLogin"), true}};
    entries.append(prefs);
    entries.append({{QStringLiteral("access"), tokens.accessToken},
                    {QStringLiteral("refresh"), tokens.refreshToken}});
    app.storePrefs(entries);
    return tokens;
}

// Stores the sign-in of the sample member of the sample library (fresh tokens).
inline FakeTokens storeSignIn(JourneyApp& app) {
    return storeSignIn(
        app, {{QStringLiteral("username"), QString::fromUtf8(fake_sample::kMemberUsername)},
              {QStringLiteral("idUser"), QString::fromUtf8(fake_sample::kMemberId)},
              {QStringLiteral("kodePerpustakaan"), QString::fromUtf8(fake_sample::kLibraryCode)},
              {QStringLiteral("idPerpustakaan"), QString::fromUtf8(fake_sample::kLibraryId)}});
}

// The sample member signed in, the app started over it and on the shell; false when the shell
// does not come.
inline bool startSignedIn(JourneyApp& app) {
    storeSignIn(app);
    return app.startOnHome();
}

inline QString notice() {
    return velmora::Notifier::instance()->message();
}

inline QString noticeTitle() {
    return velmora::Notifier::instance()->title();
}

} // namespace journey
