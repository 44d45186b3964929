#pragma once

#include "velmora_app.h"

#include "presentation/navigator/controller/tab_controller.h"
#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora {

// The controller of the navigation shell ("/"): it holds the selected main tab (the first again
// for each new shell) and decides what a back request does there: another tab goes back to the
// first; on the first tab the application closes only when a second back request follows a
// refused one within 2 s.
class VELMORA_APP_EXPORT NavigatorController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(velmora::TabController* tabs READ tabs CONSTANT)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::microseconds kExitWindow{2'000'000};

    explicit NavigatorController(QObject* parent = nullptr);

    // A back request on the shell.
    Q_INVOKABLE void back();
    // True when this back request closes the app; otherwise it is refused, remembered and the
    // member is told to press again.
    bool konfirmasiKeluar();

    TabController* tabs() { return &m_tabs; }
    // Tests drive time and watch the close request instead of closing.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setCloseApp(std::function<void()> close) { m_closeApp = std::move(close); }

private:
    Clock m_clock;
    std::function<void()> m_closeApp;
    std::optional<std::chrono::steady_clock::time_point> m_lastRefused;
    TabController m_tabs{4, this};
};

} // namespace velmora
