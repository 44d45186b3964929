/*
 * Holds the fake service's members and two token tables that map a token to a member id.
 * issueTokens adds an entry to each, memberForAccess looks up a bearer token, and renew trades a
 * refresh token for a new pair. The two tables are not linked, so renewing leaves earlier access
 * tokens working.
 */
#include "fake_auth.h"

#include "fake_sample_data.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
// Fills the 24 bytes as six 32-bit words, which gives 48 hex digits after the prefix. The buffer
// size and the word count must change together.
QString randomToken(const char* prefix) {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 6);
    return QString::fromLatin1(prefix) + QString::fromLatin1(bytes.toHex());
}
} // namespace

FakeAuth::FakeAuth() {
    addMember({QString::fromUtf8(fake_sample::kMemberId),
               QString::fromUtf8(fake_sample::kMemberUsername),
               sha256Hex(QString::fromUtf8(fake_sample::kMemberPassword)),
               QString::fromUtf8(fake_sample::kLibraryId), wire::Json::object()});
}

QString FakeAuth::sha256Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A member with a known id is replaced, not doubled, and moves to the end of the list.
void FakeAuth::addMember(const FakeMember& member) {
    m_members.removeIf([&](const FakeMember& m) { return m.id == member.id; });
    m_members.append(member);
}

// The pointer leads into m_members, so don't keep it across a call to addMember. An unknown id
// gives null.
const FakeMember* FakeAuth::member(const QString& id) const {
    for (const FakeMember& m : m_members) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

const FakeMember* FakeAuth::memberByUsername(const QString& username) const {
    for (const FakeMember& m : m_members) {
        if (m.username == username)
            return &m;
    }
    return nullptr;
}

FakeTokens FakeAuth::issueTokens(const QString& memberId) {
    FakeTokens tokens{randomToken("acc-"), randomToken("ref-")};
    m_access.insert(tokens.accessToken, memberId);
    m_refresh.insert(tokens.refreshToken, memberId);
    return tokens;
}

std::optional<QString> FakeAuth::memberForAccess(const QString& accessToken) const {
    const auto it = m_access.constFind(accessToken);
    if (it == m_access.cend())
        return std::nullopt;
    return *it;
}

std::optional<FakeTokens> FakeAuth::renew(const QString& refreshToken) {
    const auto it = m_refresh.constFind(refreshToken);
    if (it == m_refresh.cend())
        return std::nullopt;
    // A copy: removing the entry below ends the life of what `it` points at.
    const QString memberId = *it; // NOLINT(performance-unnecessary-copy-initialization)
    // Spends the token: using it a second time finds no entry, returns nothing and leaves the
    // renewal count alone.
    m_refresh.remove(refreshToken);
    ++m_renewals;
    return issueTokens(memberId);
}

// Ends all sessions of the member, since tokens from every earlier sign-in or renewal are removed
// from both tables.
void FakeAuth::signOut(const QString& memberId) {
    m_access.removeIf([&](const auto& it) { return it.value() == memberId; });
    m_refresh.removeIf([&](const auto& it) { return it.value() == memberId; });
}
