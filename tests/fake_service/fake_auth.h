#pragma once

#include "api/json/wire_json.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct FakeMember {
    QString id;
    QString username;
    QString passwordHash; // lower-case hex SHA-256, as the client sends it
    QString perpustakaanId;
    wire::Json profile = wire::Json::object(); // extra fields the resource files may read
};

struct FakeTokens {
    QString accessToken;
    QString refreshToken;
};

// Members and the tokens issued to them: bearer checks and renewal.
class FakeAuth {
public:
    FakeAuth(); // with the sample member

    void addMember(const FakeMember& member);
    const FakeMember* member(const QString& id) const;
    const FakeMember* memberByUsername(const QString& username) const;
    QList<FakeMember> members() const { return m_members; }

    FakeTokens issueTokens(const QString& memberId);
    std::optional<QString> memberForAccess(const QString& accessToken) const;
    // Rotates the pair: the old refresh token is spent.
    std::optional<FakeTokens> renew(const QString& refreshToken);
    // Every access token issued so far stops working (they "expired"); refresh tokens stay.
    void expireAccessTokens() { m_access.clear(); }
    void signOut(const QString& memberId);
    int renewals() const { return m_renewals; }

    static QString sha256Hex(const QString& text);

private:
    QList<FakeMember> m_members;
    QHash<QString, QString> m_access;  // token -> member id
    QHash<QString, QString> m_refresh; // token -> member id
    int m_renewals = 0;
};
