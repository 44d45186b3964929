#pragma once

// Per member and book: the pages counted as read and the review. Tests set them through
// service.state<fake_reading_points::FakeReadingPointsState>().

#include "api/json/wire_json.h"

#include <QList>
#include <QString>

#include <map>
#include <utility>

namespace fake_reading_points {

inline constexpr int kPages = 10;

struct FakeReadingPointsState {
    // (member id, book id) -> pages counted as read.
    std::map<std::pair<QString, QString>, QList<int>> pagesRead;
    // (member id, book id) -> review text.
    std::map<std::pair<QString, QString>, QString> reviews;
};

} // namespace fake_reading_points
