#pragma once

// Frame pacing while a member turns the pages of a book in the app's reader, beside Qt's own PDF
// page view turning the same pages of the same file.

#include "frame_clock.h"

#include <optional>
#include <vector>

namespace bench {

class HostWindow;
class ServiceThread;

struct PageTurnFrames {
    std::vector<double> app;  // intervals between the host window's frames, in ms
    std::vector<double> bare; // ... and between the bare view's
    ThreadTimes appTimes;     // the threads' time per frame of the host window
    ThreadTimes bareTimes;    // ... and of the bare view's
};

// Opens a generated book of pictures and text in the host's reader ("/read") and turns 100 pages
// by the page key, then has a bare QtQuick.Pdf PdfPageView in a window of the same size turn the
// same 100 pages of the same file by the same key at the same pace; `passes` times each, taking
// turns. Nothing (with the reason on stderr) when the reader or the bare view does not show or
// turn its pages.
std::optional<PageTurnFrames> pageTurnFrames(HostWindow& host, ServiceThread& service, int passes);

} // namespace bench
