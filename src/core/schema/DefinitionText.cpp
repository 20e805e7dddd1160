#include "core/schema/DefinitionText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

QJsonValue defaultToJson(const QVariant &value)
{
    if (value.isNull())
        return QJsonValue::Null;
    QJsonObject o;
    switch (value.typeId()) {
    case QMetaType::Bool: o[u"bool"_s] = value.toBool(); break;
    case QMetaType::Double: o[u"double"_s] = QString::number(value.toDouble(), 'g', 17); break;
    case QMetaType::QTime: o[u"time"_s] = value.toTime().toString(u"HH:mm:ss.zzz"); break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: o[u"int"_s] = value.toString(); break;
    default: o[u"text"_s] = value.toString(); break;
    }
    return o;
}

QVariant defaultFromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return {};
    const QJsonObject o = json.toObject();
    if (o.contains(u"bool"))
        return o[u"bool"].toBool();
    if (o.contains(u"double"))
        return o[u"double"].toString().toDouble();
    if (o.contains(u"time"))
        return QTime::fromString(o[u"time"].toString(), u"HH:mm:ss.zzz");
    if (o.contains(u"int")) {
        const qlonglong v = o[u"int"].toString().toLongLong();
        return v >= INT_MIN && v <= INT_MAX ? QVariant(int(v)) : QVariant(v);
    }
    return o[u"text"].toString();
}

} // namespace

QString definitionText(const TableDef &table)
{
    QJsonArray fields;
    for (const FieldDef &f : table.fields) {
        fields.append(QJsonObject{
            {u"name"_s, f.name},
            {u"type"_s, int(f.type)},
            {u"size"_s, f.size},
            {u"decimals"_s, f.decimals},
            {u"required"_s, f.required},
            {u"default"_s, defaultToJson(f.defaultValue)},
            {u"defaultMode"_s, int(f.defaultMode)},
            {u"description"_s, f.description},
        });
    }
    QJsonArray indices;
    for (const IndexDef &i : table.indices) {
        QJsonArray keys;
        for (const IndexKeyField &k : i.fields) {
            keys.append(QJsonObject{
                {u"field"_s, k.field},
                {u"descending"_s, k.descending},
                {u"nullsLast"_s, k.nullsLast},
                {u"collation"_s, int(k.collation)},
            });
        }
        indices.append(
            QJsonObject{{u"name"_s, i.name}, {u"unique"_s, i.unique}, {u"keys"_s, keys}});
    }
    QJsonArray cascades;
    for (const CascadeDef &c : table.cascades) {
        QJsonArray owner;
        for (const QString &f : c.ownerFields)
            owner.append(f);
        cascades.append(QJsonObject{{u"detailTable"_s, c.detailTable},
                                    {u"detailIndex"_s, c.detailIndex},
                                    {u"ownerFields"_s, owner},
                                    {u"cascadeUpdate"_s, c.cascadeUpdate}});
    }
    const QJsonObject root{
        {u"name"_s, table.name},           {u"fields"_s, fields},
        {u"indices"_s, indices},           {u"cascades"_s, cascades},
        {u"blockSize"_s, table.blockSize}, {u"description"_s, table.description},
    };
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<TableDef> definitionFromText(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    TableDef table;
    table.name = root[u"name"].toString();
    table.blockSize = root[u"blockSize"].toInt();
    table.description = root[u"description"].toString();
    for (const QJsonValue &v : root[u"fields"].toArray()) {
        const QJsonObject o = v.toObject();
        FieldDef f;
        f.name = o[u"name"].toString();
        f.type = FieldType(o[u"type"].toInt());
        f.size = o[u"size"].toInt();
        f.decimals = o[u"decimals"].toInt();
        f.required = o[u"required"].toBool();
        f.defaultValue = defaultFromJson(o[u"default"]);
        f.defaultMode = DefaultMode(o[u"defaultMode"].toInt());
        f.description = o[u"description"].toString();
        table.fields.push_back(std::move(f));
    }
    for (const QJsonValue &v : root[u"indices"].toArray()) {
        const QJsonObject o = v.toObject();
        IndexDef index{
            .name = o[u"name"].toString(), .unique = o[u"unique"].toBool(), .fields = {}};
        for (const QJsonValue &k : o[u"keys"].toArray()) {
            const QJsonObject ko = k.toObject();
            index.fields.push_back({.field = ko[u"field"].toString(),
                                    .descending = ko[u"descending"].toBool(),
                                    .nullsLast = ko[u"nullsLast"].toBool(),
                                    .collation = Collation(ko[u"collation"].toInt())});
        }
        table.indices.push_back(std::move(index));
    }
    for (const QJsonValue &v : root[u"cascades"].toArray()) {
        const QJsonObject o = v.toObject();
        CascadeDef c{.detailTable = o[u"detailTable"].toString(),
                     .detailIndex = o[u"detailIndex"].toString(),
                     .ownerFields = {},
                     .cascadeUpdate = o[u"cascadeUpdate"].toBool()};
        for (const QJsonValue &f : o[u"ownerFields"].toArray())
            c.ownerFields.push_back(f.toString());
        table.cascades.push_back(std::move(c));
    }
    return table;
}

} // namespace core::schema
