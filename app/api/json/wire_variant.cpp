/*
 * Converts values between wire JSON and QVariant by switching on the kind and recursing into maps
 * and lists. Both directions rebuild containers element by element, so the result shares no
 * structure with its source. Integers stay integers and reals stay reals, each in the widest type
 * of its sort.
 */
#include "api/json/wire_variant.h"

#include <QVariantList>
#include <QVariantMap>

#include <limits>

namespace wire {

QVariant toVariant(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto& [key, v] : value.items())
            map.insert(QString::fromStdString(key), toVariant(v));
        return map;
    }
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const Json& v : value)
            list.append(toVariant(v));
        return list;
    }
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        // The parser files negative integers here, so -3 becomes a qint64.
        return qint64(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        // The parser files every positive integer here; QML wants one integer type.
        const auto u = value.get<std::uint64_t>();
        // 5 comes out as a qint64; 9223372036854775808, one past the qint64 maximum, stays a
        // quint64 because the cast would turn it negative.
        if (u <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(u);
        return quint64(u);
    }
    case Json::value_t::number_float:
        return value.get<double>();
    // Null, binary and discarded values end here as an invalid QVariant.
    default:
        return {};
    }
}

Json fromVariant(const QVariant& value) {
    switch (value.typeId()) {
    // An invalid QVariant and a null pointer both become JSON null, so null survives a round trip.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QVariantMap: {
        Json out = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out[it.key().toStdString()] = fromVariant(it.value());
        return out;
    }
    case QMetaType::QVariantList:
    // toList() also turns a QStringList into variants, so both list types share one loop.
    case QMetaType::QStringList: {
        Json out = Json::array();
        for (const QVariant& v : value.toList())
            out.push_back(fromVariant(v));
        return out;
    }
    // Types not listed above are written as their text when QVariant can convert them to a string,
    // otherwise as null.
    default:
        if (value.canConvert<QString>())
            return value.toString().toStdString();
        return nullptr;
    }
}

} // namespace wire
