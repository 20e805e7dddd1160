/*
 * Keeps a case-insensitive cache of one form's `FormEditor` rows beside the table itself. load()
 * fills it for one language and form and remembers that pair; find() then answers from the cache
 * without a query, and storePlace() writes to table and cache under that pair, so load() has to
 * come first. insertIfAbsent() and fixFailureReportLayout() write to the table alone: what they
 * change reaches find() with the next load().
 */
#include "ui/overrides/FormOverrideRows.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ui::overrides {

namespace {

constexpr int textSize = 64;

// The order is a contract: load() reads the result by these positions (0 is `Lang`, 22 is
// `Anchors`) and insertIfAbsent() binds its values in the same sequence. A column added or moved
// here must be added or moved in both, or values land in the wrong fields.
const std::array<const char *, 23> columns{
    "Lang",    "Form",    "Index",  "Name",   "Caption", "OwnCaption", "TabSheet", "Button",
    "Tag",     "Visible", "Color",  "DBEdit", "Left",    "Top",        "Width",    "Height",
    "FName",   "FCharset", "FSize", "FColor", "FStyle",  "Parent",     "Anchors"};

// Counts UTF-16 units, as QString does, not bytes; a shorter text comes back unchanged.
QString cut(const QString &text, int size)
{
    return text.left(size);
}

} // namespace

FormOverrideRows::FormOverrideRows(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Lets the connection's dialect write the name, since some of the columns, such as `Left` and
// `Index`, are SQL keywords. The names are plain ASCII, so Latin-1 is enough.
QString FormOverrideRows::column(const char *name) const
{
    return m_connection.dialect().identifier(QString::fromLatin1(name));
}

// Drops whatever was cached for the previous form, so a form without rows leaves the cache empty
// and find() answers nullopt for it.
void FormOverrideRows::load(int lang, const QString &form)
{
    m_lang = lang;
    m_form = form;
    m_rows.clear();
    QStringList names;
    for (const char *name : columns)
        names << column(name);
    const auto rows = m_connection.select(u"SELECT "_s + names.join(u", "_s)
                                              + u" FROM FormEditor WHERE "_s + column("Lang")
                                              + u" = ? AND "_s + column("Form") + u" = ?"_s,
                                          {lang, form});
    while (rows->next()) {
        OverrideRow row;
        row.lang = rows->value(0).toInt();
        row.form = rows->value(1).toString();
        row.index = rows->value(2).toInt();
        row.name = rows->value(3).toString();
        row.caption = rows->value(4).toString();
        row.ownCaption = rows->value(5).toString();
        row.tabSheet = rows->value(6).toString();
        row.button = rows->value(7).toString();
        row.tag = rows->value(8).toInt();
        // An empty Visible counts as false.
        row.visible = rows->value(9).toBool();
        // Read as 64 bits and then narrowed, so that the bit pattern survives whether the table
        // holds the colour signed or unsigned: 4278190095 (FF00000F in hex) becomes -16777201,
        // which is the same system colour.
        row.color = qint32(rows->value(10).toLongLong());
        row.dbEdit = rows->value(11).toString();
        row.place = QRect(rows->value(12).toInt(), rows->value(13).toInt(), rows->value(14).toInt(),
                          rows->value(15).toInt());
        row.fontName = rows->value(16).toString();
        row.fontCharset = rows->value(17).toInt();
        row.fontSize = rows->value(18).toInt();
        row.fontColor = qint32(rows->value(19).toLongLong());
        row.fontStyle = rows->value(20).toInt();
        row.parent = rows->value(21).toString();
        row.anchors = rows->value(22).toString();
        // Names that differ only in case share one entry; the row read last wins.
        m_rows.insert(row.name.toCaseFolded(), row);
    }
}

// Answers a copy, so a row a caller holds does not follow a later storePlace().
std::optional<OverrideRow> FormOverrideRows::find(const QString &name) const
{
    const auto found = m_rows.constFind(name.toCaseFolded());
    if (found == m_rows.cend())
        return std::nullopt;
    return *found;
}

bool FormOverrideRows::insertIfAbsent(const OverrideRow &row)
{
    QStringList names;
    QStringList marks;
    for (const char *name : columns) {
        names << column(name);
        marks << u"?"_s;
    }
    // One value for each entry of `columns`, in that order. Each text is cut to its own limit,
    // which is not the same for the font name, parent and anchors as for the rest.
    const QVariantList values{
        row.lang,
        cut(row.form, textSize),
        row.index,
        cut(row.name, textSize),
        cut(row.caption, textSize),
        cut(row.ownCaption, textSize),
        cut(row.tabSheet, textSize),
        cut(row.button, textSize),
        row.tag,
        row.visible,
        row.color,
        cut(row.dbEdit, textSize),
        row.place.x(),
        row.place.y(),
        row.place.width(),
        row.place.height(),
        cut(row.fontName, 30),
        row.fontCharset,
        row.fontSize,
        row.fontColor,
        row.fontStyle,
        cut(row.parent, 63),
        cut(row.anchors, 29),
    };
    // A row another workstation made meanwhile is kept as it is.
    const QSqlQuery done = m_connection.exec(u"INSERT INTO FormEditor ("_s + names.join(u", "_s)
                                                 + u") VALUES ("_s + marks.join(u", "_s)
                                                 + u") ON CONFLICT DO NOTHING"_s,
                                             values);
    // A conflict makes the insert a no-op with zero affected rows, which is how the caller learns
    // that another row was there first.
    return done.numRowsAffected() > 0;
}

// Touches the place and parent only; captions, colours and fonts of the row stay. The row is
// looked up in the table by the language and form of the last load().
void FormOverrideRows::storePlace(const QString &name, const QRect &place, const QString &parent)
{
    m_connection.exec(u"UPDATE FormEditor SET "_s + column("Left") + u" = ?, "_s + column("Top")
                          + u" = ?, "_s + column("Width") + u" = ?, "_s + column("Height")
                          + u" = ?, "_s + column("Parent") + u" = ? WHERE "_s + column("Lang")
                          + u" = ? AND "_s + column("Form") + u" = ? AND "_s + column("Name")
                          + u" = ?"_s,
                      {place.x(), place.y(), place.width(), place.height(), cut(parent, 63), m_lang,
                       m_form, name});
    // A row inserted since load() is not in the cache; then the table alone is updated.
    const auto found = m_rows.find(name.toCaseFolded());
    if (found != m_rows.end()) {
        found->place = place;
        found->parent = parent;
    }
}

void FormOverrideRows::removeForm(int lang, const QString &form)
{
    m_connection.exec(u"DELETE FROM FormEditor WHERE "_s + column("Lang") + u" = ? AND "_s
                          + column("Form") + u" = ?"_s,
                      {lang, form});
    // The cache goes only when it holds the deleted form in the deleted language; rows cached for
    // another pair are still valid.
    if (lang == m_lang && form == m_form)
        m_rows.clear();
}

// Can run again without moving anything twice, because a value changes only while it still equals
// the old one: a `PageControl1` width of 799 becomes 970, and the next run finds 970 and matches
// nothing. A width someone set to 800 is kept too.
void FormOverrideRows::fixFailureReportLayout(const QString &form)
{
    struct Fix
    {
        const char *name;
        const char *field;
        // The stored value that marks a row as not yet moved.
        int old;
    };
    static constexpr std::array<Fix, 8> fixes{{
        {"PageControl1", "Width", 799},
        {"SMDBGrid8", "Width", 791},
        {"LMDDockLabel2", "Width", 795},
        {"btnOK", "Left", 736},
        {"btnNoveHlaseni", "Left", 664},
        {"btnVyridit", "Left", 593},
        {"btnPrevzit", "Left", 522},
        {"Panel2", "Left", 630},
    }};
    constexpr int grown = 171;
    const QString lowest = u"SELECT MIN("_s + column("Lang") + u") FROM FormEditor WHERE "_s
        + column("Form") + u" = ? AND "_s + column("Name") + u" = ?"_s;
    // MIN over no rows yields NULL, so this ends early for a form with no `PageControl1` row in
    // any language.
    if (m_connection.scalar(lowest, {form, u"PageControl1"_s}).isNull())
        return;
    for (const Fix &fix : fixes) {
        const QString name = QString::fromLatin1(fix.name);
        // Asked anew for each control, as the lowest language with a row can differ from name to
        // name.
        const QVariant lang = m_connection.scalar(lowest, {form, name});
        if (lang.isNull())
            continue;
        m_connection.exec(u"UPDATE FormEditor SET "_s + column(fix.field) + u" = ? WHERE "_s
                              + column("Lang") + u" = ? AND "_s + column("Form") + u" = ? AND "_s
                              + column("Name") + u" = ? AND "_s + column(fix.field) + u" = ?"_s,
                          {fix.old + grown, lang, form, name, fix.old});
    }
}

} // namespace ui::overrides
