/*
 * Holds preferences as tagged JSON in memory and mirrors them to one file. Each public call first
 * goes through load(), which reads the file once and filters out entries it cannot use. A change
 * edits m_values and then has save() rewrite the whole file; if that throws, the earlier values
 * come back, so memory does not run ahead of the disk.
 */
#include "services/json_preference_store.h"

#include "services/preference_keys.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace velmora {

namespace {

constexpr const char* kType = "type";
constexpr const char* kValue = "value";

// Wraps a value with its type name: true becomes {"type": "bool", "value": true}. decode() must
// know each name written here.
nlohmann::ordered_json encode(const PrefValue& value) {
    nlohmann::ordered_json tagged = nlohmann::ordered_json::object();
    std::visit(
        [&tagged](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QString>) {
                tagged[kType] = "text";
                tagged[kValue] = v.toStdString();
            } else if constexpr (std::is_same_v<V, qint64>) {
                tagged[kType] = "int";
                tagged[kValue] = static_cast<std::int64_t>(v);
            } else if constexpr (std::is_same_v<V, double>) {
                tagged[kType] = "double";
                // The last branch takes whatever is not text, integer or double, so a new
                // alternative in PrefValue needs its own branch above it.
                tagged[kValue] = v;
            } else {
                tagged[kType] = "bool";
                tagged[kValue] = v;
            }
        },
        value);
    return tagged;
}

// The tag and the JSON kind must agree, or the entry counts as unreadable. An "int" holding 3.0 is
// refused because it is no JSON integer, while a "double" holding 3 is accepted and read as 3.0.
std::optional<PrefValue> decode(const nlohmann::ordered_json& tagged) {
    if (!tagged.is_object() || !tagged.contains(kType) || !tagged.contains(kValue))
        return std::nullopt;
    const auto& type = tagged[kType];
    const auto& value = tagged[kValue];
    if (type == "text" && value.is_string())
        return PrefValue(QString::fromStdString(value.get<std::string>()));
    if (type == "int" && value.is_number_integer())
        return PrefValue(static_cast<qint64>(value.get<std::int64_t>()));
    if (type == "double" && value.is_number())
        return PrefValue(value.get<double>());
    if (type == "bool" && value.is_boolean())
        return PrefValue(value.get<bool>());
    return std::nullopt;
}

} // namespace

JsonPreferenceStore::JsonPreferenceStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString JsonPreferenceStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("preferences.json"));
}

void JsonPreferenceStore::load() {
    if (m_loaded)
        return;
    // Set before reading, so a missing or damaged file is handled once and later calls work on
    // what is in memory.
    m_loaded = true;
    QFile file(m_filePath);
    if (!file.exists())
        return;
    // A file that cannot be opened, or is larger than any the application writes, counts as
    // damaged: at most one byte past the cap is read to tell.
    QByteArray bytes;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        // With the cap at 262144 bytes, a file of exactly that size passes; a larger one yields
        // 262145 bytes here and fails the next check.
        bytes = file.read(maxFileBytes + 1);
        readable = bytes.size() <= maxFileBytes && file.error() == QFileDevice::NoError;
        file.close();
    }
    // With exceptions off, a syntax error gives a discarded value, and an unreadable file gives
    // null. Neither is an object, so both take the damaged path below, as does valid JSON such as
    // a bare list.
    nlohmann::ordered_json parsed =
        readable ? nlohmann::ordered_json::parse(bytes.constData(),
                                                 bytes.constData() + bytes.size(), nullptr, false)
                 : nlohmann::ordered_json();
    if (!parsed.is_object()) {
        // Keep the damaged file for inspection rather than overwrite it, and start empty.
        const QString aside = m_filePath + QStringLiteral(".damaged");
        // QFile::rename() does not overwrite an existing file, so an earlier damaged copy has to
        // go first.
        QFile::remove(aside);
        if (!QFile::rename(m_filePath, aside))
            qDebug().noquote() << "Damaged preferences file could not be set aside";
        qDebug().noquote() << "Preferences file was damaged, kept as" << aside;
        return;
    }
    // A value in no known form, or of another type than its key is kept with, reads as never
    // written; the file as it was is kept beside for inspection.
    QStringList unreadable;
    for (auto it = parsed.begin(); it != parsed.end();) {
        const QString key = QString::fromStdString(it.key());
        const std::optional<PrefValue> decoded = decode(it.value());
        if (decoded && fitsPreferenceKey(key, *decoded)) {
            ++it;
            continue;
        }
        unreadable << key;
        // erase() returns the entry after the removed one, so the iterator is not advanced again.
        it = parsed.erase(it);
    }
    // Only memory is filtered here; the preferences file keeps the dropped entries until the next
    // save() replaces it.
    m_values = std::move(parsed);
    if (unreadable.isEmpty())
        return;
    const QString aside = m_filePath + QStringLiteral(".damaged");
    // Written from the raw bytes, which still contain the dropped entries. A failure is only
    // logged, and the readable values stay in use.
    QSaveFile copy(aside);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.flush() ||
        !copy.commit())
        qDebug().noquote() << "Preferences file with unreadable values could not be kept";
    qDebug().noquote() << "Unreadable preferences set aside:" << unreadable.join(QLatin1Char(','));
}

void JsonPreferenceStore::save() {
    // The directory may not exist yet, and QSaveFile does not create it.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw PreferenceStoreError("cannot write the preferences file: " +
                                   file.errorString().toStdString());
    const std::string text = m_values.dump(2);
    // The text waits in the file's buffer: a full disk shows only at the flush, which commit()
    // does not check before it replaces the previous file. Both are checked here first.
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush()) {
        // Read before cancelWriting(), which can put its own error text in place of the real
        // reason.
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw PreferenceStoreError("cannot write the preferences file: " + reason);
    }
    if (!file.commit())
        throw PreferenceStoreError("cannot write the preferences file: " +
                                   file.errorString().toStdString());
}

std::optional<PrefValue> JsonPreferenceStore::value(const QString& key) {
    load();
    const std::string name = key.toStdString();
    // Checked first because operator[] on a JSON object that is not const would insert a null
    // entry for a missing key.
    if (!m_values.contains(name))
        return std::nullopt;
    std::optional<PrefValue> decoded = decode(m_values[name]);
    if (!decoded)
        throw PreferenceStoreError("preference \"" + name + "\" is stored in an unknown form");
    return decoded;
}

void JsonPreferenceStore::setValue(const QString& key, const PrefValue& value) {
    load();
    // A full copy rather than the one old value, so a failed save also restores the order of the
    // keys and the absence of a new one.
    nlohmann::ordered_json previous = m_values;
    m_values[key.toStdString()] = encode(value);
    try {
        save();
    } catch (...) {
        m_values = std::move(previous);
        throw;
    }
}

void JsonPreferenceStore::remove(const QString& key) {
    load();
    const std::string name = key.toStdString();
    // Removing an absent key succeeds without touching the file.
    if (!m_values.contains(name))
        return;
    nlohmann::ordered_json previous = m_values;
    m_values.erase(name);
    try {
        save();
    } catch (...) {
        m_values = std::move(previous);
        throw;
    }
}

} // namespace velmora
