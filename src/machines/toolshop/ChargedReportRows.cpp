/*
 * Builds one parameterised query over DenVykR and points it at a worker line on request. The
 * constructor fixes the SQL, the field declarations and a lookup field, and show() then changes
 * just the four bound values. Text is folded to upper case on both sides, in SQL for the columns
 * and in show() for the values, so the two foldings have to stay the same.
 */
#include "machines/toolshop/ChargedReportRows.h"

#include "core/data/DataModules.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDMLookUp.h"

using namespace Qt::StringLiterals;

namespace machines::toolshop {

namespace {

// This list gives both the selected columns and the declared fields. Each name has to exist in the
// DenVykR definition, because the constructor dereferences what field() returns.
const QStringList shownFields = {u"OsobniCislo"_s, u"Datum"_s,     u"Smena"_s,     u"PorVyk"_s,
                                 u"JineEvCis"_s,   u"EvidCislo"_s, u"JePokrVyk"_s, u"CasStart"_s,
                                 u"CasKon"_s,      u"DatKon"_s,    u"DobaPrace"_s, u"JeKonVyk"_s,
                                 u"TypPr"_s,       u"Kdo"_s,       u"Kdy"_s,       u"IDprof"_s,
                                 u"ProfPC"_s,      u"KodProfs"_s,  u"Popis"_s,     u"Text30"_s};

} // namespace

ChargedReportRows::Line ChargedReportRows::Line::of(const core::data::Dataset &worker)
{
    return {worker[u"IDstroje"_s].asString(), worker[u"IDprof"_s].asString(),
            worker[u"ProfPC"_s].value(), worker[u"KodProfs"_s].asString()};
}

ChargedReportRows::ChargedReportRows(core::data::DataModules &modules)
    : m_rows(modules.context().connection, u"qZplanDoDenVyk"_s)
{
    const core::db::Dialect &dialect = modules.context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    const auto folded = [&](const QString &name) -> QString {
        return dialect.foldTextSql(id(name), core::db::TextFold::Upper) + u" = ?"_s;
    };
    QStringList columns;
    for (const QString &field : shownFields)
        columns << id(field);
    // The placeholders stand in the order tool, kind, number, profession; show() binds its values
    // in that order.
    m_rows.setSql(
        u"SELECT %1 FROM %2 WHERE %3 AND %4 AND %5 = ? AND %6 ORDER BY %7, %8, %9, %10"_s.arg(
            columns.join(u", "_s), id(u"DenVykR"_s), folded(u"EvidCislo"_s), folded(u"IDprof"_s),
            id(u"ProfPC"_s), folded(u"KodProfs"_s), id(u"OsobniCislo"_s), id(u"Datum"_s),
            id(u"Smena"_s), id(u"PorVyk"_s)));
    const core::schema::TableDef &table = modules.context().table(u"DenVykR"_s);
    for (const QString &name : shownFields) {
        const core::schema::FieldDef *field = table.field(name);
        m_rows.declareField(field->name, field->type, field->size);
    }
    auto &lookUp = modules.get<core::modules::TDMLookUp>();
    m_rows.addLookupField(u"NazevLookUp"_s, core::data::FieldType::String, 50, lookUp.fftStrojeLU,
                          u"EvidCislo"_s, u"Nazev"_s);
}

void ChargedReportRows::show(const Line &line)
{
    const auto fold = [](const QString &text) {
        return core::db::foldText(text, core::db::TextFold::Upper);
    };
    // A line with tool "kl-7" finds rows stored as "KL-7" or "Kl-7". The number is bound as it is,
    // since its column is compared unfolded.
    m_rows.setParams({fold(line.tool), fold(line.kind), line.number, fold(line.profession)});
    if (!m_rows.isActive())
        m_rows.open();
}

} // namespace machines::toolshop
