/*
 * Prints the users of a list as a table or as QR login labels, from layouts built here in code.
 * Both go through print(), which opens a second dataset with the list's filter and order, adds the
 * role name and the QR text as calculated fields and lends that dataset to a stored report for one
 * job. For labels, tokens are issued and committed first. The layouts and print() are tied
 * together by element and field names, which have to match.
 */
#include "admin/users/forms/UserPrints.h"

#include "admin/users/RoleNames.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/LoginTokens.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

using reporting::ElementKind;
using reporting::ReportElement;

ReportElement element(ElementKind kind, const QString &name, const QRectF &rect)
{
    ReportElement e;
    e.kind = kind;
    e.name = name;
    e.rect = rect;
    return e;
}

// The lines of the red frame around a blocked user's line.
const QStringList frameLines{u"lnBlokace1"_s, u"lnBlokace2"_s, u"lnBlokace3"_s, u"lnBlokace4"_s};



} // namespace

reporting::ReportLayout UserPrints::usersLayout()
{
    reporting::ReportLayout layout = reporting::ListLayout::build(
        UserPrints::usersKey, tr("Uživatelé"),
        {{u"KODUIS"_s, tr("Kód"), 12, {}},
         {u"JMENOUIS"_s, tr("Přihl.jméno"), 25, {}},
         {u"CELEJMENO"_s, tr("Celé jméno"), 45, {}},
         {u"TypUIS"_s, tr("Typ uživatele"), 10, {}},
         {u"VlNazevTypUISLookUp"_s, QString(), 25, {}},
         {u"ReadOnly"_s, tr("Pouze právo číst"), 18, {}},
         {u"Group"_s, tr("Skupina"), 20, {}},
         {u"Blokace"_s, tr("Blokace"), 15, {}}});
    layout.page.marginLeft = layout.page.marginRight = layout.page.marginTop =
        layout.page.marginBottom = 6.35;
    // The flags become check boxes 4 wide at the left edge of columns 18 and 15 wide. They are
    // found by their bound field, so a field renamed in the list above has to be renamed here too.
    for (ReportElement &e : layout.detail.elements)
        if (e.field == u"ReadOnly"_s || e.field == u"Blokace"_s) {
            e.kind = ElementKind::CheckBox;
            e.rect.setWidth(4);
        }
    // The sum of the column widths above: 12 + 25 + 45 + 10 + 25 + 18 + 20 + 15 = 170. A changed
    // column needs a changed width here, or the frame no longer ends with the row.
    const double width = 170;
    const double height = layout.detail.height;
    // Top, bottom, left and right, paired by index with frameLines; print() switches the lines by
    // those names.
    const QRectF sides[] = {{0, 0, width, 0}, {0, height, width, 0}, {0, 0, 0, height},
                            {width, 0, 0, height}};
    for (int i = 0; i < 4; ++i) {
        ReportElement line = element(ElementKind::Line, frameLines[i], sides[i]);
        line.color = Qt::red;
        layout.detail.elements.push_back(line);
    }
    layout.summary.name = u"Summary"_s;
    layout.summary.height = 8;
    ReportElement total = element(ElementKind::Label, u"lblCelkem"_s, QRectF(0, 2, 50, 5));
    total.text = tr("CELKEM UŽIVATELŮ :");
    total.font.bold = true;
    layout.summary.elements.push_back(total);
    ReportElement count = element(ElementKind::Aggregate, u"aggPocet"_s, QRectF(50, 2, 20, 5));
    count.field = u"KODUIS"_s;
    count.aggregate = reporting::AggregateKind::Count;
    count.font.bold = true;
    layout.summary.elements.push_back(count);
    return layout;
}

reporting::ReportLayout UserPrints::labelsLayout()
{
    reporting::ReportLayout layout;
    layout.name = UserPrints::labelsKey;
    layout.caption = u"QR Login"_s;
    layout.page.marginLeft = 3;
    layout.page.marginTop = layout.page.marginRight = layout.page.marginBottom = 0;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 30;
    // The code ends at 1.05 + 24.3 = 25.35, above the name, which runs from 25.9 to 29.9 and so
    // stays within the height of 30.
    ReportElement code = element(ElementKind::QrCode, u"qrLogin"_s, QRectF(13.9, 1.05, 24.3, 24.3));
    code.field = u"QRlogin"_s;
    layout.detail.elements.push_back(code);
    ReportElement name = element(ElementKind::Field, u"fldCeleJmeno"_s, QRectF(0, 25.9, 55.3, 4));
    name.field = u"CELEJMENO"_s;
    name.font.family = u"Arial"_s;
    name.font.pointSize = 9;
    name.font.bold = true;
    name.alignment = Qt::AlignCenter;
    layout.detail.elements.push_back(name);
    return layout;
}

UserPrints::UserPrints(reporting::ReportingServices &services, core::db::Connection &connection,
                       core::Prompt &prompt, const core::Clock &clock)
    : m_users(services, usersKey, &UserPrints::usersLayout)
    , m_labels(services, labelsKey, &UserPrints::labelsLayout)
    , m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

void UserPrints::printUsers(const core::data::TableDataset &list)
{
    print(usersKey, list, false);
}

void UserPrints::printLabels(const core::data::TableDataset &list)
{
    print(labelsKey, list, true);
}

void UserPrints::print(const QString &key, const core::data::TableDataset &list, bool labels)
{
    // The users the list shows, in its order, through a view of their own.
    core::data::TableDataset view(m_connection, list.table(), u"tblUISprint"_s);
    view.setIndexName(list.indexName());
    view.setFilterCompiler(list.filterCompiler());
    view.setFilterOptions(list.filterOptions());
    view.setFilterText(list.filterText());
    view.setFiltered(list.isFiltered());
    const RoleNames roles = RoleNames::read(m_connection);
    QHash<int, QString> tokens;
    view.addCalculatedField(u"VlNazevTypUISLookUp"_s, core::schema::FieldType::String, 30);
    view.addCalculatedField(u"QRlogin"_s, core::schema::FieldType::String, 255);
    // The tokens are captured by reference because the hash is still empty when the view opens. A
    // row calculated before its token exists gets no QRlogin, which in the users list holds for
    // every row.
    view.events.onCalcFields += [&roles, &tokens](core::data::Dataset &users) {
        const int code = users.field(u"KODUIS"_s).asInt();
        users.field(u"VlNazevTypUISLookUp"_s)
            .setValue(roles.ownName(users.field(u"TypUIS"_s).asInt()));
        if (const auto token = tokens.constFind(code); token != tokens.cend())
            users.field(u"QRlogin"_s)
                .setValue(core::login::LoginTokens::labelText(
                    users.field(u"JMENOUIS"_s).asString(), *token));
    };
    view.open();
    if (labels) {
        // Every label printed gets a new token at once, so no two prints share one.
        core::db::SaveScope scope(m_connection);
        core::login::LoginTokens issuer(m_connection);
        // The commit comes after the whole walk, so an exception while issuing leaves the block
        // before the new tokens are committed.
        for (view.first(); !view.eof(); view.next()) {
            const int code = view.field(u"KODUIS"_s).asInt();
            tokens.insert(code, issuer.issue(code, m_clock.now()));
        }
        scope.commit();
        // The walk read the rows before their tokens were in the hash, so the calculated fields
        // have to be worked out again; without this the labels would lack their codes.
        view.refresh();
    }

    reporting::Report &printed = stored(key).report();
    reporting::DatasetReportData data(view);
    printed.setData(&data);
    // Visibility is set for each user's row in both directions, so the frame shown for a blocked
    // user goes away again on the next row.
    for (const QString &line : frameLines)
        printed.events.beforeElement.insert(
            line, [](reporting::BandPrint &band, reporting::ElementPrint &element) {
                element.visible = band.value(u"Blokace"_s).toBool();
            });
    // The report outlives this call, while data and view are locals. Declared after them, the
    // guard runs before they are destroyed, also when printing throws, and takes back the pointer
    // and the handlers.
    const auto putBack = qScopeGuard([&printed] {
        for (const QString &line : frameLines)
            printed.events.beforeElement.remove(line);
        printed.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &printed;
    stored(key).services().print(job);
}

// A key other than labelsKey leads to the users list, as stored() decides.
void UserPrints::editTemplate(const QString &key)
{
    stored(key).editTemplate();
}

void UserPrints::resetTemplate(const QString &key)
{
    stored(key).resetTemplate();
}

} // namespace admin::users
