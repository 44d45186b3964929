#pragma once

#include "velmora_app.h"

#include "shared/reader/reader_controller_base.h"

#include <QVariant>

namespace velmora {

// The online reader of "/read": a book the member holds ("type" "read") or a book's free sample
// ("type" "sample"), from the service, or from the stored copy when the service is unreachable.
class VELMORA_APP_EXPORT ReadController : public ReaderControllerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /read")

public:
    // `arguments`: the route's map {"asset": book id, "type": "read" or "sample"}.
    ReadController(QVariant arguments, ReaderServices services, QObject* parent = nullptr);

    // Reads the arguments, fetches the book and keeps the member's local row.
    QCoro::Task<> getBuku();

protected:
    QCoro::Task<> fetchRecord() override { return getBuku(); }
    QCoro::Task<QByteArray> openBytes(std::function<void(double)> progress) override;

private:
    QVariant m_arguments;
};

} // namespace velmora
