#include "stock/forms/AxaptaPrints.h"

#include "reporting/reports/LayoutTexts.h"

#include "core/app/AppContext.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/StoredReport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

using core::data::FieldType;
using core::services::Money;
using reporting::ListColumn;
using reporting::ListLayout;

const char *const formContext = "stock::TfrmAxapta";
const QString amountFormat = u",0.00 Kč"_s;

QString tr(const char *text)
{
    return reporting::layoutText(formContext, text);
}

ListColumn amount(const QString &field, const QString &heading, double width = 30)
{
    return {field, heading, width, amountFormat, Qt::AlignRight | Qt::AlignVCenter};
}

// The sums of the fields under their columns in one band.
reporting::ReportBand sums(const reporting::ReportLayout &layout, const QString &name,
                           const QString &caption, const QStringList &fields,
                           const QString &resetGroup)
{
    reporting::ReportBand band =
        ListLayout::sumBand(layout, name, caption, fields.first(), resetGroup);
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const reporting::ReportBand more =
            ListLayout::sumBand(layout, name + QString::number(i), {}, fields.at(i), resetGroup);
        if (more.elements.size() > 1)
            band.elements.push_back(more.elements.back());
    }
    return band;
}

reporting::ReportLayout accountsLayout(int batch)
{
    reporting::ReportLayout layout =
        ListLayout::build(u"AxaptaUcty"_s,
                          tr("Sumarizace dávky podle účtů") + u"   "_s + tr("Dávka č. :") + u' '
                              + QString::number(batch),
                          {{u"Ucet"_s, tr("Účet"), 30},
                           amount(u"SumMD"_s, tr("Sum MD"), 40),
                           amount(u"SumDAL"_s, tr("Sum DAL"), 40),
                           amount(u"Rozdil"_s, tr("MD-DAL"), 40)});
    layout.summary =
        sums(layout, u"Celkem"_s, tr("Celkem"), {u"SumMD"_s, u"SumDAL"_s, u"Rozdil"_s}, {});
    return layout;
}

reporting::ReportLayout balancesLayout()
{
    ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    const QString quantity = u",0.###"_s;
    const auto number = [&](const QString &field, const QString &heading) {
        return ListColumn{field, heading, 17, quantity, Qt::AlignRight | Qt::AlignVCenter};
    };
    reporting::ReportLayout layout =
        ListLayout::build(u"AxaptaStav"_s, tr("Kontrolní sestava - stav skladu ke konci exportu"),
                          {{u"CisDavkyE"_s, tr("č.dávky"), 12},
                           {u"KodPol"_s, tr("Kód materiálu"), 30},
                           {u"Sklad"_s, tr("Sklad"), 12},
                           {u"SklUcet"_s, tr("Skl.účet"), 14},
                           number(u"PocStav"_s, tr("Poč.stav")),
                           amount(u"PocStavKc"_s, tr("Poč.stav Kč"), 22),
                           number(u"Prijem"_s, tr("Příjem")),
                           amount(u"PrijemKc"_s, tr("Příjem Kč"), 22),
                           number(u"Vydej"_s, tr("Výdej")),
                           amount(u"VydejKc"_s, tr("Výdej Kč"), 22),
                           number(u"Prevod"_s, tr("Převod")),
                           amount(u"PrevodKc"_s, tr("Převod Kč"), 22),
                           number(u"KonStav"_s, tr("Kon.stav")),
                           amount(u"KonStavKc"_s, tr("Kon.stav Kč"), 22)},
                          options);
    reporting::ReportGroup account;
    account.name = u"grpSklUcet"_s;
    account.field = u"SklUcet"_s;
    account.footer = sums(
        layout, u"SumSklUcet"_s, tr("Skl.účet:"),
        {u"PocStavKc"_s, u"PrijemKc"_s, u"VydejKc"_s, u"PrevodKc"_s, u"KonStavKc"_s}, account.name);
    layout.groups.push_back(account);
    return layout;
}

} // namespace

AxaptaPrints::AxaptaPrints(core::AppContext &context)
    : m_context(context)
{
}

void AxaptaPrints::print(int batch)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::MemDataset accounts(u"ExUctSkl"_s);
    accounts.declareField(u"Ucet"_s, FieldType::String, 8);
    for (const QString &field : {u"SumMD"_s, u"SumDAL"_s, u"Rozdil"_s})
        accounts.declareField(field, FieldType::Currency);
    accounts.open();
    auto rows = m_context.connection.select(
        u"SELECT Ucet, CAST(COALESCE(SUM(CastkaMD), 0) AS BIGINT), "
        u"CAST(COALESCE(SUM(CastkaDAL), 0) AS BIGINT) FROM ExUctSkl GROUP BY Ucet ORDER BY Ucet"_s);
    while (rows->next()) {
        const Money debit = Money::fromSqlValue(rows->value(1));
        const Money credit = Money::fromSqlValue(rows->value(2));
        accounts.append();
        accounts.field(u"Ucet"_s) = rows->value(0).toString();
        accounts.field(u"SumMD"_s).setValue(debit);
        accounts.field(u"SumDAL"_s).setValue(credit);
        accounts.field(u"Rozdil"_s).setValue(debit - credit);
        accounts.post();
    }
    reporting::StoredReport(*prints, u"AxaptaUcty"_s, [batch] {
        return accountsLayout(batch);
    }).print(accounts);

    core::data::MemDataset balances(u"SklStavDavka"_s);
    balances.declareField(u"CisDavkyE"_s, FieldType::Integer);
    for (const auto &[field, size] :
         {std::pair{u"KodPol"_s, 40}, std::pair{u"Sklad"_s, 10}, std::pair{u"SklUcet"_s, 8}})
        balances.declareField(field, FieldType::String, size);
    const QStringList quantities{u"PocStav"_s, u"Prijem"_s, u"Vydej"_s, u"Prevod"_s, u"KonStav"_s};
    for (const QString &field : quantities) {
        balances.declareField(field, FieldType::Float);
        balances.declareField(field + u"Kc"_s, FieldType::Currency);
    }
    balances.open();
    auto balance = m_context.connection.select(
        u"SELECT KodPol, Sklad, SklUcet, PocStav, PocStavKc, Prijem, PrijemKc, Vydej, VydejKc, "
        u"Prevod, PrevodKc, KonStav, KonStavKc FROM SklStavDavka WHERE CisDavkyE = ? "
        u"ORDER BY SklUcet, KodPol, Sklad"_s,
        {batch});
    while (balance->next()) {
        balances.append();
        balances.field(u"CisDavkyE"_s) = batch;
        balances.field(u"KodPol"_s) = balance->value(0).toString();
        balances.field(u"Sklad"_s) = balance->value(1).toString();
        balances.field(u"SklUcet"_s) = balance->value(2).toString();
        for (qsizetype i = 0; i < quantities.size(); ++i) {
            balances.field(quantities.at(i)) = balance->value(int(3 + 2 * i)).toDouble();
            balances.field(quantities.at(i) + u"Kc"_s)
                .setValue(Money::fromSqlValue(balance->value(int(4 + 2 * i))));
        }
        balances.post();
    }
    reporting::StoredReport(*prints, u"AxaptaStav"_s, &balancesLayout).print(balances);
}

} // namespace stock
