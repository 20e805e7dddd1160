/*
 * Supplies the parts of the invoice row list and two database jobs on its table FEXTNR. addNames
 * adds the looked-up and calculated fields to the dataset, and declaration describes the grid,
 * sorting and buttons that use it, so addNames has to run on the same dataset for the name columns
 * to have a source. periodFilter writes a period as filter text, whereas groups binds its dates in
 * SQL. fillFromInvoices copies values from the invoice headers into their rows.
 */
#include "costs/rows/InvoiceRowsRegister.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/modules/TDMLookUp.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace costs::rows {

namespace {

// The filter text takes dates as quoted days with leading zeros: 5 March 2024 becomes
// '05.03.2024'.
QString quoted(const QDate &date)
{
    return u'\'' + date.toString(u"dd.MM.yyyy"_s) + u'\'';
}

} // namespace

void InvoiceRowsRegister::addNames(core::data::TableDataset &rows, core::data::DataModules &modules)
{
    using core::data::FieldType;
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    rows.addLookupField(u"DodavatelLookUp"_s, FieldType::String, 100, lookUp.fftPartneriLU,
                        u"Dodavatel"_s, u"Nazev"_s);
    rows.addLookupField(u"NaklStredLookUp"_s, FieldType::String, 100, lookUp.fftNaklStrediskaLU,
                        u"NaklStred"_s, u"Nazev"_s);
    rows.addLookupField(u"TypOpr1NazevLookUp"_s, FieldType::String, 100, lookUp.nxTypOpr1,
                        u"TypOpr1"_s, u"Nazev"_s);
    // The calculated name reads TypOpr1NazevLookUp, so that lookup field has to exist in the
    // dataset as well. Where the lookup finds nothing, the text is Str02 and the blank.
    rows.addCalculatedField(u"NazevSkupinyCalc"_s, FieldType::String, 110);
    rows.events.onCalcFields += [](core::data::Dataset &row) {
        row[u"NazevSkupinyCalc"_s] =
            row[u"Str02"_s].asString() + u' ' + row[u"TypOpr1NazevLookUp"_s].asString();
    };
}

ui::kit::RegisterDeclaration InvoiceRowsRegister::declaration(core::data::TableDataset &rows)
{
    using Button = ui::kit::NavigatorActions::Button;
    ui::kit::RegisterDeclaration d;
    d.formName = formName;
    // Only the address is kept, so rows must outlive the declaration.
    d.master = &rows;
    d.keyField = u"ICF"_s;
    d.tabs = {ui::kit::RegisterTab{
        .name = InvoiceRowsRegister::listTab,
        .caption = QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", " Externí faktury")}};
    // QT_TRANSLATE_NOOP only marks the captions and returns them untranslated. This context must
    // stay identical to the one in the macros, or the later translation will not find them.
    d.context = "costs::TfrmEvidFEXTNR";
    // The sort list may name fields that are no grid column, such as Skupina and Datum. An entry
    // gives the field, its ascending order name and, where there is one, a descending name;
    // OsobniCislo and Datum have none. The navigator only moves and refreshes, in line with the
    // read-only design.
    d.list = {
        .page = InvoiceRowsRegister::listTab,
        .grid = u"SMDBGrid2"_s,
        .columns = {{u"ICF"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Int.č.faktury"), 15},
                    {u"IDstroje"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Evid.č.stroje"),
                     12},
                    {u"IDprof"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Druh údržby"), 20},
                    {u"ProfPC"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "PC"), 5},
                    {u"Castka"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Částka"), 12},
                    {u"CisObj"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Č.objednávky"), 10},
                    {u"UcetOprav"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Účet oprav"), 8},
                    {u"NaklStred"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Nákl.středisko"),
                     10},
                    {u"DodavatelLookUp"_s,
                     QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Dodavatel název"), 25},
                    {u"NaklStredLookUp"_s,
                     QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Nákl.středisko název"), 25},
                    {u"OsobniCislo"_s, QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Referent"), 8}},
        .designReadOnly = true,
        .sort = {{u"ICF"_s, u"byDefault"_s, u"byICFdes"_s},
                 {u"IDstroje"_s, u"byUdr"_s, u"byUdrDes"_s},
                 {u"CisObj"_s, u"byCisObj"_s, u"byCisObjDes"_s},
                 {u"NaklStred"_s, u"byNaklStred"_s, u"byNaklStredDes"_s},
                 {u"Dodavatel"_s, u"byDodavatel"_s, u"byDodavatelDes"_s},
                 {u"Skupina"_s, u"bySkupina"_s, u"bySkupinaDes"_s},
                 {u"OsobniCislo"_s, u"byOsobniCislo"_s},
                 {u"Datum"_s, u"byDatum"_s}},
        .locateField = u"ICF"_s,
        .locateTitle = QT_TRANSLATE_NOOP("costs::TfrmEvidFEXTNR", "Int.č.faktury"),
        // "Najít" looks for a text in the rows' descriptions.
        .findButton = u"LMDButton15"_s,
        .findKey = u"byDefault"_s,
        .findFields = {u"Popis"_s},
        .navigator = u"DBNavigator1"_s,
        .buttons = {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh},
        .count = u"JvDBStatusLabel1"_s,
        .countName = u"tblFEXTNR"_s,
        .filter = {.lamp = u"btnFiltr"_s},
    };
    return d;
}

QString InvoiceRowsRegister::periodFilter(const QDate &from, const QDate &to)
{
    // January 2024 gives [Datum] <= '31.01.2024' AND [Datum] >= '01.01.2024'. Both dates must be
    // valid, since an invalid one would leave empty quotes.
    return u"[Datum] <= "_s + quoted(to) + u" AND [Datum] >= "_s + quoted(from);
}

std::vector<InvoiceRowsRegister::Group>
InvoiceRowsRegister::groups(const core::db::Connection &connection, const QDate &from,
                            const QDate &to)
{
    // The left join keeps rows whose repair type is unknown, so their amounts still count. The sum
    // relies on Typ1 being unique in TypOpr1, as a second match would add the same Castka twice.
    // MIN picks one name for a group with several, and COALESCE turns a group with only NULL
    // amounts into 0.
    QString sql = u"SELECT R.Skupina, MIN(R.Str02), MIN(T.Nazev), "
                  u"CAST(COALESCE(SUM(R.Castka), 0) AS BIGINT) FROM FEXTNR R "
                  u"LEFT JOIN TypOpr1 T ON T.Typ1 = R.TypOpr1"_s;
    QVariantList values;
    // The period applies only when both dates are valid; with one of them missing, all rows are
    // summed.
    if (from.isValid() && to.isValid()) {
        sql += u" WHERE R.Datum >= ? AND R.Datum <= ?"_s;
        values = {from, to};
    }
    sql += u" GROUP BY R.Skupina ORDER BY R.Skupina"_s;
    std::vector<Group> lines;
    auto rows = connection.select(sql, values);
    while (rows->next())
        lines.push_back({rows->value(0).toString(),
                         rows->value(1).toString() + u' ' + rows->value(2).toString(),
                         core::services::Money::fromSqlValue(rows->value(3))});
    return lines;
}

int InvoiceRowsRegister::fillFromInvoices(core::db::Connection &connection)
{
    // A head's 0 or empty value gives nothing; the row keeps its own.
    const QString head = u"(SELECT NULLIF(H.%1, 0) FROM FEXTNH H WHERE H.ICF = FEXTNR.ICF)"_s;
    // NULLIF turns a 0 into NULL and COALESCE then falls back to the row's own value. With
    // OsobniCislo 0 and Dodavatel 55 in the header, the row keeps its person and gets supplier 55.
    // The subqueries need ICF to be unique in FEXTNH, because each must give a single value.
    core::db::Transaction transaction(connection);
    QSqlQuery done =
        connection.exec(u"UPDATE FEXTNR SET OsobniCislo = COALESCE(%1, OsobniCislo), "
                        u"Dodavatel = COALESCE(%2, Dodavatel) WHERE EXISTS (SELECT 1 FROM FEXTNH H "
                        u"WHERE H.ICF = FEXTNR.ICF AND (COALESCE(H.OsobniCislo, 0) <> 0 "
                        u"OR COALESCE(H.Dodavatel, 0) <> 0))"_s.arg(head.arg(u"OsobniCislo"_s),
                                                                    head.arg(u"Dodavatel"_s)));
    // Counts the rows matched by EXISTS, including those that already held the same values.
    const int changed = done.numRowsAffected();
    transaction.commit();
    return changed;
}

} // namespace costs::rows
