#pragma once

#include "velmora_app.h"

#include "services/preference_store.h"

#include <nlohmann/json.hpp>

#include <QString>

namespace velmora {

// Preferences in one JSON file, each value tagged with its type, so a bool stays a bool and a
// whole number a whole number across runs. The file is read at first use and replaced as a
// whole on each change (never left half written). A file that cannot be read is set aside whole
// as "<file>.damaged"; values that cannot be read are dropped, the file as it was kept there.
class VELMORA_APP_EXPORT JsonPreferenceStore final : public PreferenceStore {
public:
    explicit JsonPreferenceStore(QString filePath);

    // No file the application writes comes near this; a larger one is damaged.
    static constexpr qint64 maxFileBytes = 256 * 1024;

    // The file of the application: "preferences.json" in the configuration directory.
    static QString defaultFilePath();

    std::optional<PrefValue> value(const QString& key) override;
    void setValue(const QString& key, const PrefValue& value) override;
    void remove(const QString& key) override;

private:
    void load();
    void save();

    QString m_filePath;
    bool m_loaded = false;
    nlohmann::ordered_json m_values = nlohmann::ordered_json::object();
};

} // namespace velmora
