/*
 * Turns a table definition into compact JSON text and back. definitionText streams the bytes
 * straight into one buffer: Members writes the braces and commas of an object, appendArray those
 * of a list, and appendString the escaped text. definitionFromText parses with QJsonDocument and
 * fills the structures by member name, so reading does not depend on the order. Both directions
 * must know the same member names, and a member added to one has to be added to the other.
 */
#include "core/schema/DefinitionText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

#include <utility>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

// The text is written directly in the form QJsonDocument's compact form
// gives (keys in sorted order, UTF-8, the same escapes): the catalogue's
// stored texts were made by it, and building the document first cost a start
// a few milliseconds for the login tables alone.
void appendString(QByteArray &out, const QString &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const auto escapeUnit = [&out](char16_t unit) {
        out += "\\u";
        out += hex[(unit >> 12) & 0xf];
        out += hex[(unit >> 8) & 0xf];
        out += hex[(unit >> 4) & 0xf];
        out += hex[unit & 0xf];
    };
    out += '"';
    const char16_t *unit = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = unit + text.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u < 0x80) {
            switch (u) {
            case u'"': out += "\\\""; break;
            case u'\\': out += "\\\\"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += hex[u >> 4];
                    out += hex[u & 0xf];
                } else {
                    out += char(u);
                }
            }
        } else if (u < 0x800) {
            // Two bytes carry 5 and 6 bits: U+0159 gives C5 99.
            out += char(0xc0 | (u >> 6));
            out += char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && unit != end && QChar::isLowSurrogate(*unit)) {
            // The pair is joined to one code point and the low half is consumed here, so the loop
            // does not meet it again. U+1F600 gives F0 9F 98 80. The end is tested before the next
            // unit is looked at, so a high half at the end of the text goes to the escape below.
            const char32_t code = QChar::surrogateToUcs4(u, *unit++);
            out += char(0xf0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3f));
            out += char(0x80 | ((code >> 6) & 0x3f));
            out += char(0x80 | (code & 0x3f));
        } else if (QChar::isSurrogate(u)) {
            // A lone surrogate has no UTF-8 form.
            escapeUnit(u);
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC. Surrogates have been
            // handled by the branches above and do not get here.
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        }
    }
    out += '"';
}

// One "key":value member; `first` tells whether a comma goes before it.
class Members
{
public:
    explicit Members(QByteArray &out)
        : m_out(out)
    {
        // The opening brace is written on construction and the closing one on destruction, so the
        // scope of the object decides where the JSON object ends. A nested one must be gone before
        // its parent writes its next member.
        m_out += '{';
    }
    ~Members() { m_out += '}'; }
    // A copy would write a second closing brace when destroyed.
    Members(const Members &) = delete;
    Members &operator=(const Members &) = delete;

    // Returns the buffer right after the colon, and the caller must append exactly one value
    // before the next key. The name goes out without escaping, so it has to be plain text with no
    // quotes or backslashes.
    QByteArray &key(const char *name)
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += name;
        m_out += "\":";
        return m_out;
    }
    void add(const char *name, int value) { key(name) += QByteArray::number(value); }
    // A plain string literal passed as the value would pick this overload, since a pointer
    // converts to bool ahead of QString. Text must therefore arrive as a QString, and enumerations
    // are cast to int by the callers.
    void add(const char *name, bool value) { key(name) += value ? "true" : "false"; }
    void add(const char *name, const QString &value) { appendString(key(name), value); }

private:
    QByteArray &m_out;
    bool m_first = true;
};

// A JSON array: each item written by `write(out, item)`, commas between.
template<typename Items, typename Write>
void appendArray(QByteArray &out, const Items &items, Write write)
{
    out += '[';
    bool first = true;
    for (const auto &item : items) {
        // The exchange yields true for the first item alone, so a comma goes before each later one
        // and an empty list stays [].
        if (!std::exchange(first, false))
            out += ',';
        write(out, item);
    }
    out += ']';
}

void appendDefault(QByteArray &out, const QVariant &value)
{
    // Handled before Members is constructed, because its constructor already writes a brace.
    if (value.isNull()) {
        out += "null";
        return;
    }
    Members o(out);
    // The single member's name records the value's type for defaultFromJson: a whole number 5
    // becomes {"int":"5"}. Numbers go as text since a JSON number read as a double is exact for
    // whole numbers only up to 2^53. Types without a case of their own go as text and come back as
    // a string.
    switch (value.typeId()) {
    case QMetaType::Bool: o.add("bool", value.toBool()); break;
    case QMetaType::Double: o.add("double", QString::number(value.toDouble(), 'g', 17)); break;
    case QMetaType::QTime: o.add("time", value.toTime().toString(u"HH:mm:ss.zzz")); break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: o.add("int", value.toString()); break;
    default: o.add("text", value.toString()); break;
    }
}

QVariant defaultFromJson(const QJsonValue &json)
{
    // A null or missing default is not an object and gives an invalid variant, meaning no default.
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
        // The width is not stored, so it is chosen by value: 5 comes back as an int and 3000000000
        // as a 64-bit number, whichever type it had when written.
        return v >= INT_MIN && v <= INT_MAX ? QVariant(int(v)) : QVariant(v);
    }
    return o[u"text"].toString();
}

} // namespace

QString definitionText(const TableDef &table)
{
    // Members in the order of their keys.
    QByteArray out;
    // A rough estimate that spares repeated growing: ten fields reserve 1856 bytes. A longer text
    // still fits, as the buffer grows by itself.
    out.reserve(256 + 160 * table.fields.size());
    {
        // This object lives in a block of its own so that its closing brace is in the buffer
        // before the bytes are converted below.
        Members root(out);
        root.add("blockSize", table.blockSize);
        appendArray(root.key("cascades"), table.cascades,
                    [](QByteArray &items, const CascadeDef &c) {
                        Members o(items);
                        o.add("cascadeUpdate", c.cascadeUpdate);
                        o.add("detailIndex", c.detailIndex);
                        o.add("detailTable", c.detailTable);
                        // Owner fields are plain strings, so appendString itself serves as the
                        // item writer.
                        appendArray(o.key("ownerFields"), c.ownerFields, &appendString);
                    });
        root.add("description", table.description);
        appendArray(root.key("fields"), table.fields, [](QByteArray &items, const FieldDef &f) {
            Members o(items);
            o.add("decimals", f.decimals);
            appendDefault(o.key("default"), f.defaultValue);
            // Enumerations are stored by number, here and for the type and collation. Renumbering
            // their values would change the meaning of texts already stored.
            o.add("defaultMode", int(f.defaultMode));
            o.add("description", f.description);
            o.add("name", f.name);
            o.add("required", f.required);
            o.add("size", f.size);
            o.add("type", int(f.type));
        });
        appendArray(root.key("indices"), table.indices, [](QByteArray &items, const IndexDef &i) {
            Members o(items);
            appendArray(o.key("keys"), i.fields, [](QByteArray &keys, const IndexKeyField &k) {
                Members key(keys);
                key.add("collation", int(k.collation));
                key.add("descending", k.descending);
                key.add("field", k.field);
                key.add("nullsLast", k.nullsLast);
            });
            o.add("name", i.name);
            o.add("unique", i.unique);
        });
        root.add("name", table.name);
    }
    return QString::fromUtf8(out);
}

std::optional<TableDef> definitionFromText(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Text that does not parse, or whose top level is an array, gives no definition at all.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    TableDef table;
    // From here on nothing fails: a member that is missing or of another JSON type reads as an
    // empty string, 0 or false, and a missing list as an empty one.
    table.name = root[u"name"].toString();
    table.blockSize = root[u"blockSize"].toInt();
    table.description = root[u"description"].toString();
    // Fields are appended in the order of the array, so the order of the definition survives the
    // round trip.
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
        // The order of the keys matters beyond the index itself: planCascades pairs owner fields
        // with them by position.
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
        // These names must keep their order too, the first standing for the first key of the
        // detail index.
        for (const QJsonValue &f : o[u"ownerFields"].toArray())
            c.ownerFields.push_back(f.toString());
        table.cascades.push_back(std::move(c));
    }
    return table;
}

} // namespace core::schema
