/*
 * Writes a template machine's row and its detail rows onto the machine on which the shared
 * fftStroje dataset stands. run() makes the checks and asks the question, then calls copyMachine()
 * once and copyDetail() for each entry of details(), all inside one MachineWrite::run call. Both
 * writers branch on Mode: Copy replaces what the target has, FillIn writes mainly where the target
 * has nothing. The template is read through datasets of its own, so reading it does not move the
 * shared cursor off the target.
 */
#include "machines/card/TemplateCopy.h"

#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/plan/RangeDeletion.h"
#include "machines/card/MachineWrite.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

// Both ends are included: stem "Interval" with 1 and 5 gives Interval1 to Interval5. A from above
// to gives an empty list.
QStringList numbered(const QString &stem, int from, int to, const QString &suffix = {})
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names.append(stem + QString::number(i) + suffix);
    return names;
}

// Trims and upper-cases each key value, then joins them with the separator 0x1f, so that "AB" +
// "C" and "A" + "BC" stay different keys. copyDetail() builds the same form from the copied
// values; if the two ever normalised differently, FillIn would add rows that are already there.
QString keyOf(const core::data::Dataset &row, const QStringList &key)
{
    QStringList values;
    for (const QString &name : key)
        values.append(row.field(name).asString().trimmed().toUpper());
    return values.join(QChar(0x1f));
}

} // namespace

// The list is built on the first call and shared afterwards. Every key column must also stand in
// columns, because copyDetail() finds its value by its position there and a missing name would
// give index -1. The link column stays out of columns, since it receives the target's number and
// not the template's value.
const std::vector<TemplateCopy::Detail> &TemplateCopy::details()
{
    static const std::vector<Detail> tables = [] {
        QStringList series = {u"Rada"_s, u"Nazev"_s};
        series += numbered(u"NazevUdrzba"_s, 1, 5);
        series += numbered(u"DatumUdrzba"_s, 1, 5);
        series += numbered(u"Interval"_s, 1, 5);
        series += QStringList{u"T1e"_s, u"T1o"_s, u"T2e"_s, u"T2o"_s, u"T3e"_s,
                              u"T3o"_s, u"T4e"_s, u"T4o"_s, u"T5e"_s};
        // Shared by the two NastrStroj entries below. That table is copied twice, once with the
        // machine in EvcStroj and once with it in EvcNastroj, and each entry copies the opposite
        // column as data.
        const QStringList tools = {u"SumaDg"_s, u"DatPosl"_s, u"Prior"_s, u"PrumTrvaniNasaz"_s,
                                   u"Pozn"_s};
        return std::vector<Detail>{
            {u"StrojeRadyStup"_s, u"EvidCislo"_s, series, {u"Rada"_s}},
            {u"StrExUd"_s,
             u"EvidCisStroje"_s,
             {u"KodUdaje"_s, u"NazevUdaje"_s, u"Format"_s, u"hNum"_s, u"hBool"_s, u"hDate"_s,
              u"hStr40"_s, u"hMemo"_s, u"hLink"_s, u"SkupUdaju"_s},
             {u"KodUdaje"_s}},
            {u"StrojeProf"_s,
             u"EvidCislostroje"_s,
             {u"IDstupneU"_s, u"Te"_s, u"To"_s, u"TypUdr"_s, u"Interval"_s, u"PoslPC"_s, u"PerDg"_s,
              u"TolDg"_s, u"DnuPerDg"_s, u"PocPlan"_s, u"PorHlas"_s, u"PorPoh"_s, u"RidU"_s,
              u"PoslStavDg"_s, u"KodUIS"_s, u"Zamek"_s, u"PrDenNapoc"_s, u"Diagnostika"_s},
             {u"IDstupneU"_s}},
            {u"StrojeOpr"_s,
             u"EvidCislostroje"_s,
             {u"IDstupneU"_s, u"PoslOprava"_s, u"Poznamka"_s},
             {u"IDstupneU"_s}},
            {u"NastrStroj"_s,
             u"EvcStroj"_s,
             QStringList{u"EvcNastroj"_s} + tools,
             {u"EvcNastroj"_s}},
            {u"NastrStroj"_s, u"EvcNastroj"_s, QStringList{u"EvcStroj"_s} + tools, {u"EvcStroj"_s}},
            {u"StrDispCas"_s,
             u"EvidCisStroje"_s,
             {u"VyrDat"_s, u"DispCas"_s, u"CasPoruch"_s},
             {u"VyrDat"_s}},
            {u"Soucasti"_s,
             u"EvidCisloStroje"_s,
             {u"EvidCislo"_s, u"Nazev"_s, u"Poznamka"_s, u"Potreba"_s, u"KodModul"_s},
             {u"EvidCislo"_s, u"KodModul"_s}},
            {u"StrojePartneri"_s, u"EvidCisloStroje"_s, {u"Kod"_s}, {u"Kod"_s}},
            {u"Dokumenty"_s,
             u"EvidCisloStroje"_s,
             {u"FileName"_s, u"File"_s, u"FilePopis"_s, u"FilePath"_s, u"Typ"_s},
             {u"FileName"_s, u"FilePath"_s}},
            {u"BOZP"_s, u"EvidCislo"_s, {u"KodBezpListu"_s, u"Piktogram"_s}, {u"KodBezpListu"_s}},
        };
    }();
    return tables;
}

// copyMachine() takes its columns from the table itself, so a column added to Stroje is copied
// unless it is named here. The names are compared without regard to case.
const QStringList &TemplateCopy::machineColumnsKept()
{
    static const QStringList kept = QStringList{u"EvidCislo"_s, u"Nazev"_s, u"JeVzor"_s}
        + numbered(u"PCUdrzba"_s, 1, 5)
        + QStringList{u"VzorEvidCislo"_s, u"JePropad"_s,       u"DatumPropadu"_s, u"ID"_s,
                      u"JeBezZapisu"_s,   u"JeMimoProvozDat"_s};
    return kept;
}

TemplateCopy::TemplateCopy(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// Returns false without a message when the dataset is closed or empty or the number is blank; the
// other refusals warn first. Declining the question also gives false.
bool TemplateCopy::run(Mode mode, const QString &templateNumber, bool subtreeShown)
{
    core::data::TableDataset &machines = m_modules.get<core::modules::TDM>().fftStroje;
    if (!machines.isActive() || machines.isEmpty() || templateNumber.trimmed().isEmpty())
        return false;
    if (subtreeShown) {
        m_prompt.warning(tr("Kopii podle vzoru nelze provést při zobrazení detailů uzlu."));
        return false;
    }
    // Unsaved edits are posted before the target's number is read, so the copy works with the
    // posted number. This comes before the question, so the edits stay posted even if the user
    // then declines.
    if (machines.isEditing())
        machines.post();
    const QString target = machines.field(u"EvidCislo"_s).asString();
    // Case and the blanks around the template number are ignored: "m-01 " is refused for the
    // machine "M-01".
    if (target.compare(templateNumber.trimmed(), Qt::CaseInsensitive) == 0) {
        m_prompt.warning(tr("Vzor nelze kopírovat sám na sebe."));
        return false;
    }
    core::data::DataContext &data = m_modules.context();
    core::data::TableDataset source(data.connection, data.table(u"Stroje"_s), u"tblStroje"_s);
    source.setIndexName(u"byEvidCisloAsc"_s);
    source.open();
    if (!source.locate(u"EvidCislo"_s, {templateNumber.trimmed()},
                       core::data::LocateOptions{true, false})) {
        m_prompt.warning(tr("Vzor %1 již neexistuje.").arg(templateNumber));
        return false;
    }
    // The number is taken from the row found, not from the argument, so the detail ranges use the
    // spelling that is stored.
    const QString from = source.field(u"EvidCislo"_s).asString();
    const QString question =
        (mode == Mode::Copy ? tr("Opravdu kopírovat", "IDS_406") : tr("Opravdu doplnit", "IDS_424"))
        + u"\n\r"_s + tr("do : ", "IDS_407") + target + u" "_s
        + machines.field(u"Nazev"_s).asString() + u"\n\r"_s + tr("podle vzoru : ", "IDS_408") + from
        + u" "_s + source.field(u"Nazev"_s).asString() + u" ?"_s;
    if (!m_prompt.confirm(question))
        return false;
    // The machine row is written first, then the details in the order of the list. The callback
    // also hands the target's number back through its argument.
    MachineWrite::run(
        data.connection, {&machines},
        [&](QString &machine) {
            machine = target;
            copyMachine(mode, source);
            for (const Detail &detail : details())
                copyDetail(mode, detail, from, target);
        },
        &m_prompt);
    m_prompt.message(u"OK"_s);
    return true;
}

// Walks the template's fields by position but finds each target field by name, so the two datasets
// need not share a column order.
void TemplateCopy::copyMachine(Mode mode, core::data::TableDataset &source)
{
    core::data::TableDataset &machines = m_modules.get<core::modules::TDM>().fftStroje;
    // FillIn overwrites these four even when the target already has a value in them.
    static const QStringList alwaysTaken = {u"JeNastroj"_s, u"Bool01"_s, u"Bool02"_s, u"Bool03"_s};
    machines.edit();
    for (int i = 0; i < source.fieldCount(); ++i) {
        const core::data::Field &from = source.fieldAt(i);
        if (from.isCalculated() || machineColumnsKept().contains(from.name(), Qt::CaseInsensitive))
            continue;
        core::data::Field &to = machines.field(from.name());
        bool take = mode == Mode::Copy || alwaysTaken.contains(from.name(), Qt::CaseInsensitive);
        // FillIn keeps a field that has text and takes one whose text is empty. Foto is judged by
        // null instead of by its text.
        if (!take)
            take = from.name().compare(u"Foto"_s, Qt::CaseInsensitive) == 0
                ? to.isNull()
                : to.asString().isEmpty();
        if (take && to.value() != from.value())
            to.setValue(from.value());
    }
    // Set in both modes, even if FillIn took nothing else. The column is among those kept, so the
    // loop cannot bring in the template's own reference.
    machines.field(u"VzorEvidCislo"_s).setValue(source.field(u"EvidCislo"_s).value());
    machines.post();
}

// Reads the template's rows into memory, then clears the target's rows or collects their keys, and
// only then appends.
void TemplateCopy::copyDetail(Mode mode, const Detail &detail, const QString &from,
                              const QString &to)
{
    core::data::DataContext &data = m_modules.context();
    // Only StrojeProf rows are tested for TypUdr. For the other tables kinds is false and the test
    // stops before it asks for that field.
    const bool kinds = detail.table == u"StrojeProf"_s;
    const auto isRepair = [kinds](const core::data::Dataset &row) {
        return kinds && row.field(u"TypUdr"_s).asString() == u"Oprava"_s;
    };
    core::data::TableDataset rows(data.connection, data.table(detail.table),
                                  u"tblVzor"_s + detail.table);
    rows.setIndexFieldNames(detail.link);
    // Equal lower and upper bounds on the link column narrow the dataset to one machine's rows.
    rows.setRange({from}, {from});
    rows.open();
    std::vector<QVariantList> copied;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (isRepair(rows))
            continue;
        // The values follow the order of detail.columns; the key lookup and the writing below both
        // rely on that shared index.
        QVariantList values;
        for (const QString &column : detail.columns)
            values.append(rows.field(column).value());
        copied.push_back(std::move(values));
    }
    core::data::TableDataset target(data.connection, data.table(detail.table),
                                    u"tblCil"_s + detail.table);
    target.setIndexFieldNames(detail.link);
    target.setRange({to}, {to});
    QSet<QString> present;
    if (mode == Mode::Copy) {
        // Works through the range set above, so only the target's rows go. The isActive() test
        // further down opens the dataset if it is closed at that point.
        core::modules::plan::deleteAllRecords(target, data.connection);
    } else {
        target.open();
        for (target.first(); !target.eof(); target.next())
            present.insert(keyOf(target, detail.key));
    }
    if (!target.isActive())
        target.open();
    for (const QVariantList &values : copied) {
        // With "a " in the target and "A" in the template, both keys become "A" and the template's
        // row is skipped. The set holds only the rows found before this loop started.
        if (mode == Mode::FillIn) {
            QStringList key;
            for (const QString &name : detail.key)
                key.append(values[detail.columns.indexOf(name)].toString().trimmed().toUpper());
            if (present.contains(key.join(QChar(0x1f))))
                continue;
        }
        target.append();
        // Ties the new row to the target and puts it inside the range.
        target.field(detail.link).setValue(to);
        for (int i = 0; i < detail.columns.size(); ++i)
            target.field(detail.columns[i]).setValue(values[i]);
        target.post();
    }
}

} // namespace machines::card
