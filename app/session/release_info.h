#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// The date of the newest release as the start-up gate's last validation gave it, for the about
// screen. Registered for the whole process; empty until a validation answered.
class VELMORA_APP_EXPORT ReleaseInfo {
public:
    QString updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(QString date) { m_updatedAt = std::move(date); }

private:
    QString m_updatedAt;
};

} // namespace velmora
