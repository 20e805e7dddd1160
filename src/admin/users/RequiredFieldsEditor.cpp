/*
 * Keeps six lists of required-field rules in datasets indexed by Page: four are ranges of one
 * stored table, the other two hold the rules of one failure type and one maintenance kind. open()
 * must run before rows are added, since it sets the ranges and the key values that add() writes,
 * and it seeds empty general lists. fieldItems() builds text items that add() later takes apart,
 * so the two must agree on the format. close() settles pending edits, works out the switch from
 * the row counts and only then closes the datasets.
 */
#include "admin/users/RequiredFieldsEditor.h"

#include "ui/filters/FieldTypeNames.h"
#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "core/schema/FieldCaption.h"
#include "core/schema/TableDef.h"

#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

using Page = RequiredFieldsEditor::Page;

// isProtected separates the rows that removeCurrent() refuses from the TypOpr ones, which are
// seeded but may be deleted. It also decides whether the caption is translated.
struct BuiltIn
{
    const char16_t *field;
    const char *caption; // the column title of the list layout
    bool isProtected;
};

// The built-in rows of each general list, in the order they are seeded.
std::vector<BuiltIn> builtIns(Page page)
{
    // The sizes of these lists matter beyond seeding: close() compares them with the row counts,
    // so an added entry changes when the switch goes on. TypHlas and DrUdr are never seeded or
    // protected; for them the entries only supply labels in fieldItems().
    switch (page) {
    case Page::Stroje:
        return {
            {u"EvidCislo", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Evidenční_č."), true},
            {u"Nazev", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Název"), true}};
    case Page::Udrzby:
    case Page::DrUdr:
        return {
            {u"EvidCisloStroje", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Evid.č."), true},
            {u"NazevStroje", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Název"), true}};
    case Page::Hlaseni:
    case Page::TypHlas:
        return {{u"EvidCislo", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Evid.č."), true},
                {u"TypHlas", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Typ hlášení"), true},
                {u"Popis", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Popis"), true}};
    // Four protected rows and four removable ones; close() has the figures 4 and 8 written out, so
    // a change here must be carried over there.
    case Page::ZkrOprava:
        return {{u"DruhUdrzby", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Oprava"), true},
                {u"Datum", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Od"), true},
                {u"DatKonec", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Do"), true},
                {u"Popis", QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Popis"), true},
                {u"TypOpr1", "TypOpr1", false},
                {u"TypOpr2", "TypOpr2", false},
                {u"TypOpr3", "TypOpr3", false},
                {u"TypOpr4", "TypOpr4", false}};
    }
    return {};
}

// Fields of failure reports the per-type list never offers: the report's own
// identity, state and timing.
const QStringList &perTypeSkipped()
{
    // contains() compares these names case-sensitively, so they must be spelled exactly as in the
    // schema.
    static const QStringList fields{
        u"EvidCislo"_s,  u"JineEvidCislo"_s, u"PorHlas"_s,    u"Popis"_s,      u"TypHlas"_s,
        u"Kdo"_s,        u"Kdy"_s,           u"Vyrizeno"_s,   u"Odsunuto"_s,   u"Prevzato"_s,
        u"PoznVyr"_s,    u"KdoVyr"_s,        u"KdyVyr"_s,     u"KdoPrevzal"_s, u"KdyPrevzal"_s,
        u"JeNastroj"_s,  u"ReDoba"_s,        u"Dat1Reakce"_s, u"DobaStart"_s,  u"PripojenK"_s,
        u"JeVystraha"_s, u"JeStop"_s,        u"JeVraceno"_s,  u"Nazev"_s};
    return fields;
}

// The column that add() fills with the page's entry of m_keys.
QString keyField(Page page)
{
    switch (page) {
    case Page::TypHlas: return u"TypHlas"_s;
    case Page::DrUdr: return u"DrUdr"_s;
    default: return u"Table"_s;
    }
}

QString storedTable(Page page)
{
    switch (page) {
    case Page::TypHlas: return u"PovUdajeTypHlas"_s;
    case Page::DrUdr: return u"PovUdajeDrUdr"_s;
    default: return u"PovUdaje"_s;
    }
}

bool isGeneral(Page page)
{
    return page != Page::TypHlas && page != Page::DrUdr;
}

} // namespace

RequiredFieldsEditor::RequiredFieldsEditor(const core::data::DataContext &context,
                                           core::data::TableDataset &param, bool administrator)
    : m_context(context)
    , m_param(param)
    , m_administrator(administrator)
{
    for (const Page page :
         {Page::Stroje, Page::Udrzby, Page::Hlaseni, Page::ZkrOprava, Page::TypHlas, Page::DrUdr}) {
        auto rows = std::make_unique<core::data::TableDataset>(
            context.connection, context.table(storedTable(page)), u"PovUdaje_"_s + tableOf(page));
        rows->setIndexName(isGeneral(page) ? u"byTable"_s : u"byDefault"_s);
        // Page values serve as array indexes here and in m_keys, so the enum must run from 0
        // without gaps and both arrays must grow with it.
        m_rows[size_t(page)] = std::move(rows);
    }
}

// Defaulted here and not in the header because unique_ptr needs the complete TableDataset to
// delete it, and the header only declares that class.
RequiredFieldsEditor::~RequiredFieldsEditor() = default;

core::data::TableDataset &RequiredFieldsEditor::rows(Page page) const
{
    return *m_rows[size_t(page)];
}

// TypHlas and DrUdr give the table whose fields they offer, not the one their rules are kept in;
// that is storedTable().
QString RequiredFieldsEditor::tableOf(Page page)
{
    switch (page) {
    case Page::Stroje: return u"Stroje"_s;
    case Page::Udrzby:
    case Page::DrUdr: return u"Udrzby"_s;
    case Page::Hlaseni:
    case Page::TypHlas: return u"Hlaseni"_s;
    case Page::ZkrOprava: return u"ZkrOprava"_s;
    }
    return {};
}

void RequiredFieldsEditor::open(const QString &failureType, const QString &maintenanceKind)
{
    // The order must follow Page: the failure type lands at index 4 for TypHlas, the maintenance
    // kind at index 5 for DrUdr.
    m_keys = {tableOf(Page::Stroje),    tableOf(Page::Udrzby), tableOf(Page::Hlaseni),
              tableOf(Page::ZkrOprava), failureType,           maintenanceKind};
    for (const Page page : generalPages) {
        // Both ends of the range are the same table name, which narrows the shared PovUdaje to
        // this page. The isEmpty() test below therefore concerns this page alone, and rows of
        // other tables do not prevent seeding.
        rows(page).setRange({tableOf(page)}, {tableOf(page)});
        rows(page).open();
        if (rows(page).isEmpty())
            seed(page);
    }
    rows(Page::TypHlas).setRange({failureType}, {failureType});
    rows(Page::TypHlas).open();
    rows(Page::DrUdr).setRange({maintenanceKind}, {maintenanceKind});
    rows(Page::DrUdr).open();
}

void RequiredFieldsEditor::seed(Page page)
{
    // Writes directly instead of through add(), so there is no canEdit() check and no search for
    // duplicates; open() calls it only for an empty list. DataType is not set, which is what keeps
    // a built-in row from imposing anything.
    core::data::TableDataset &list = rows(page);
    for (const BuiltIn &row : builtIns(page)) {
        list.append();
        list.field(u"Table"_s).setValue(tableOf(page));
        list.field(u"Field"_s).setValue(QString::fromUtf16(row.field));
        // tr() finds the protected captions because QT_TRANSLATE_NOOP names the same context as
        // the class declares. The TypOpr captions are plain names and stay untranslated.
        list.field(u"Caption"_s)
            .setValue(row.isProtected ? tr(row.caption) : QString::fromLatin1(row.caption));
        list.post();
    }
    list.first();
}

QStringList RequiredFieldsEditor::fieldItems(Page page) const
{
    const core::schema::TableDef &table = m_context.table(tableOf(page));
    QStringList items;
    for (const core::schema::FieldDef &field : table.fields) {
        if (field.type == core::schema::FieldType::GraphicBlob)
            continue;
        if (page == Page::TypHlas && perTypeSkipped().contains(field.name))
            continue;
        QString label;
        for (const BuiltIn &row : builtIns(page))
            if (row.isProtected && field.name == QString::fromUtf16(row.field))
                label = tr(row.caption);
        // A built-in caption that merely repeats the field name says nothing new, so the
        // description is preferred: Popis with the untranslated caption "Popis" takes its label
        // from the description, or the name again if there is none.
        if (label.isEmpty() || label == field.name)
            label = field.description.isEmpty() ? field.name
                                                : core::schema::fieldCaption(field.description);
        // add() depends on these exact separators: two spaces before the bracket and two after it.
        items.append(field.name + u"  ("_s + label + u")  "_s
                     + ui::filters::FieldTypeNames::displayName(field.type));
    }
    return items;
}

bool RequiredFieldsEditor::canEdit(Page page) const
{
    return isGeneral(page) || m_administrator;
}

bool RequiredFieldsEditor::add(Page page, const QString &item)
{
    if (!canEdit(page) || item.isEmpty())
        return false;
    // For "Popis  (Text)  T" the name ends at the first space, the brackets are at 7 and 12, the
    // caption is the 4 characters from 8, and the type starts at 12 + 3 = 15, past the bracket and
    // two spaces.
    const QString field = item.section(u' ', 0, 0);
    const qsizetype open = item.indexOf(u'(');
    const qsizetype close = item.indexOf(u')');
    const QString caption =
        open >= 0 && close > open ? item.mid(open + 1, close - open - 1) : QString();
    const QString dataType = close >= 0 ? item.mid(close + 3) : QString();

    core::data::TableDataset &list = rows(page);
    list.checkBrowseMode();
    // Compared without regard to case, so a field stored in another spelling still counts as
    // present and is not added twice.
    if (list.locate(u"Field"_s, {field}, {.caseInsensitive = true}))
        return false;
    list.append();
    // Page::Hlaseni writes Table = "Hlaseni", while Page::TypHlas writes the failure type that
    // open() was given.
    list.field(keyField(page)).setValue(m_keys[size_t(page)]);
    list.field(u"Field"_s).setValue(field);
    list.field(u"Caption"_s).setValue(caption);
    list.field(u"DataType"_s).setValue(dataType);
    list.post();
    return true;
}

bool RequiredFieldsEditor::isProtected(Page page, const QString &field)
{
    // The per-type and per-kind lists have no protected rows, even for names that are protected on
    // the general pages.
    if (!isGeneral(page))
        return false;
    for (const BuiltIn &row : builtIns(page))
        if (row.isProtected
            && field.compare(QString::fromUtf16(row.field), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool RequiredFieldsEditor::isCurrentProtected(Page page) const
{
    const core::data::TableDataset &list = rows(page);
    return list.isActive() && !list.isEmpty()
        && isProtected(page, list.field(u"Field"_s).asString());
}

bool RequiredFieldsEditor::removeCurrent(Page page)
{
    if (isCurrentProtected(page))
        return false;
    return removeCurrentRow(page);
}

bool RequiredFieldsEditor::dragRemoveCurrent(Page page)
{
    // Skips only the protection test; canEdit() still applies in removeCurrentRow().
    return removeCurrentRow(page);
}

bool RequiredFieldsEditor::removeCurrentRow(Page page)
{
    core::data::TableDataset &list = rows(page);
    if (!canEdit(page) || !list.isActive() || list.isEmpty())
        return false;
    list.remove();
    return true;
}

void RequiredFieldsEditor::close(Page active)
{
    // Must come before the counting below, so that a row still being edited is settled first.
    for (auto &list : m_rows)
        if (list->isActive())
            list->checkBrowseMode();
    if (isGeneral(active)) {
        // Each list with exactly its built-in rows switches it off, one with
        // more switches it on and ends the look; a shorter list leaves it.
        static const QStringList repairTypes{u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s,
                                             u"TypOpr4"_s};
        // Stays empty when every general list is shorter than its built-in set; the switch then
        // keeps its value.
        std::optional<bool> on;
        for (const Page page : generalPages) {
            core::data::TableDataset &list = rows(page);
            const int count = list.recordCount();
            int builtIn = int(builtIns(page).size());
            bool exact = count == builtIn;
            if (page == Page::ZkrOprava) {
                int typOpr = 0;
                for (list.first(); !list.eof(); list.next())
                    typOpr += repairTypes.contains(list.field(u"Field"_s).asString()) ? 1 : 0;
                // With all four TypOpr rows n is 8, and a count of 8 is exact while 9 switches on.
                // With three of them n is 7, the limit drops to 4 and exact is false, so a list of
                // 7 rows switches on as well.
                const int n = 4 + typOpr;
                builtIn = n == 8 ? 8 : 4;
                exact = count == builtIn && n == 8;
            }
            if (exact) {
                // No break here, as a later list may still switch it on: 2 rows for Stroje give
                // false, then 3 for Udrzby give true and end the loop.
                on = false;
            } else if (count >= builtIn) {
                on = true;
                break;
            }
        }
        if (on)
            setSwitch(*on);
    }
    for (auto &list : m_rows)
        list->close();
}

void RequiredFieldsEditor::setSwitch(bool on)
{
    if (!m_param.isActive())
        m_param.open();
    // An unchanged value is not written, so closing the screen does not touch the settings row
    // needlessly; without a settings row there is nothing to set.
    if (m_param.isEmpty() || m_param.field(u"PovUdaje"_s).asBool() == on)
        return;
    m_param.edit();
    m_param.field(u"PovUdaje"_s).setValue(on);
    m_param.post();
}

} // namespace admin::users
