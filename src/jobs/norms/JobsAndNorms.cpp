#include "jobs/norms/JobsAndNorms.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmobj/BoundWrite.h"
#include "jobs/JobEdits.h"
#include "jobs/norms/NormRecords.h"

using namespace Qt::StringLiterals;

namespace jobs {

using norms::at;
using norms::countOf;
using norms::insertInto;
using norms::readRows;

namespace {

void copyFields(core::data::Dataset &target, const QVariantMap &source, const QStringList &fields)
{
    for (const QString &field : fields)
        target[field] = norms::at(source, field);
}

} // namespace

JobsAndNorms::JobsAndNorms(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

bool JobsAndNorms::mayTakeNorm()
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job[u"TypZak"_s].asString().isEmpty())
        return true;
    core::db::Connection &connection = m_dm.context().connection;
    const QVariant number = job[u"CisZak"_s].value();
    if (number.isNull() || countOf(connection, u"ZakR"_s, u"{CisZak} = ?"_s, {number}) == 0)
        return true;
    m_prompt.warning(tr("Nelze vložit normu, protože zakázka již obsahuje podsestavy!") + u"\n\r"_s
                     + tr("Pokud chcete vložit normu, nejprve vymažte existující podsestavy."));
    return false;
}

void JobsAndNorms::takeNorm()
{
    core::data::TableDataset &norms = m_dm.fftTypyZak;
    if (!norms.isActive() || norms.isEmpty())
        return;
    const QVariantMap norm{{u"typzak"_s, norms[u"TypZak"_s].value()},
                           {u"prumhodinks"_s, norms[u"PrumHodinKs"_s].value()},
                           {u"planhodinsum"_s, norms[u"PlanHodinSum"_s].value()},
                           {u"pocetks"_s, norms[u"PocetKs"_s].value()},
                           {u"pozn"_s, norms[u"Pozn"_s].value()},
                           {u"nazevtypzak"_s, norms[u"NazevTypZak"_s].value()}};
    const std::vector<NormRow> rows = normRows(norms[u"TypZak"_s].asString());
    core::data::TableDataset &job = m_dm.fftZakH;
    core::db::SaveScope scope(
        m_dm.context().connection,
        core::data::rereadCursors({&job, &m_dm.fftZakR, &m_dm.fftZakOp, &m_dm.nxZakMat}));
    if (job[u"TypZak"_s].asString().isEmpty())
        buildFromNorm(norm, rows);
    else
        refreshPlannedHours(rows);
    scope.commit();
}

std::vector<JobsAndNorms::NormRow> JobsAndNorms::normRows(const QString &norm) const
{
    core::db::Connection &connection = m_dm.context().connection;
    std::vector<NormRow> rows;
    for (QVariantMap &row : readRows(
             connection, u"SELECT * FROM {TypyZakR} WHERE {TypZak} = ? ORDER BY {Por}"_s, {norm})) {
        const QVariantList key{norm, at(row, u"CisVykres"_s)};
        NormRow entry{std::move(row), {}, {}};
        entry.operations = readRows(connection,
                                    u"SELECT * FROM {TypyZakOp} WHERE {TypZak} = ? AND "
                                    u"{CisVykres} = ? ORDER BY {Por}"_s,
                                    key);
        entry.material = readRows(connection,
                                  u"SELECT * FROM {TypyZakMat} WHERE {TypZak} = ? AND "
                                  u"{CisVykres} = ? ORDER BY {KodMat}"_s,
                                  key);
        rows.push_back(std::move(entry));
    }
    return rows;
}

void JobsAndNorms::buildFromNorm(const QVariantMap &norm, const std::vector<NormRow> &rows)
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job.isEditing())
        job.edit();
    job[u"TypZak"_s] = at(norm, u"TypZak"_s);
    job[u"PlanHodinKs"_s] = at(norm, u"PrumHodinKs"_s);
    job[u"PlanHodinSum"_s] = at(norm, u"PlanHodinSum"_s);
    const double normPieces = at(norm, u"PocetKs"_s).toDouble();
    if (normPieces > 0)
        job[u"PocetKs"_s] = normPieces;
    job[u"Pozn"_s] = at(norm, u"Pozn"_s);
    if (job[u"NazevZak"_s].asString().isEmpty())
        job[u"NazevZak"_s] = at(norm, u"NazevTypZak"_s);
    job.post();

    const double jobPieces = job[u"PocetKs"_s].asFloat();
    const QDateTime due = job[u"AktTermin"_s].asDateTime();
    for (core::data::TableDataset *dataset : {&m_dm.fftZakR, &m_dm.fftZakOp, &m_dm.nxZakMat})
        if (!dataset->isActive())
            dataset->open();
    {
        // A saved row does not roll the job up again: the job is rolled up
        // once, after its last row.
        const auto bulk = m_dm.bulkRecalculation();
        for (const NormRow &source : rows)
            insertRow(source, normPieces, jobPieces, due);
    }
    m_dm.PrepocetDoHlavicky();
}

void JobsAndNorms::insertRow(const NormRow &source, double normPieces, double jobPieces,
                             const QDateTime &due)
{
    core::data::TableDataset &jobRows = m_dm.fftZakR;
    core::data::TableDataset &material = m_dm.nxZakMat;
    jobRows.append();
    jobRows[u"Por"_s] = at(source.row, u"Por"_s);
    copyFields(jobRows, source.row,
               {u"PlanHodin"_s, u"SumKc"_s, u"Pozn"_s, u"NazevR"_s, u"Material"_s, u"Typ"_s,
                u"RelPredstih"_s});
    const double rowPieces = at(source.row, u"PocetKs"_s).toDouble();
    jobRows[u"PocetKs"_s] = normPieces <= 0 ? jobPieces * rowPieces : rowPieces;
    if (due.isValid())
        jobRows[u"AktTermin"_s] = due.addDays(-at(source.row, u"RelPredstih"_s).toInt());
    jobRows.post();
    for (const QVariantMap &operation : source.operations)
        insertOperation(operation, at(operation, u"Por"_s).toInt());
    for (const QVariantMap &row : source.material) {
        material.append();
        copyFields(material, row, {u"KodMat"_s, u"Mnozstvi"_s, u"Jakost"_s, u"Rozmer"_s});
        material.post();
    }
}

void JobsAndNorms::insertOperation(const QVariantMap &source, int position)
{
    core::data::TableDataset &operations = m_dm.fftZakOp;
    operations.append();
    operations[u"Por"_s] = position;
    copyFields(
        operations, source,
        {u"TypOp"_s, u"NazevOp"_s, u"PlanHodin"_s, u"Pozn"_s, u"JeSpotrMat"_s, u"RelPredstih"_s});
    core::db::Connection &connection = m_dm.context().connection;
    const QString kind =
        connection
            .scalar(core::modules::tdmobj::quotedSql(
                        connection, u"SELECT {IDprof} FROM {TypyOperaci} WHERE {Typ} = ?"_s),
                    {at(source, u"TypOp"_s)})
            .toString();
    if (!kind.isEmpty())
        operations[u"IDprof"_s] = kind;
    operations.post();
}

bool JobsAndNorms::copyNormRow(bool newRow)
{
    core::data::TableDataset &normRows = m_dm.fftTypyZakR;
    core::data::TableDataset &jobRows = m_dm.fftZakR;
    if (!normRows.isActive() || normRows.isEmpty() || !jobRows.isActive() || jobRows.isEmpty())
        return false;
    if (!newRow && jobRows[u"CisVykres"_s].asString().isEmpty())
        return false;
    if (!m_prompt.confirm(newRow ? tr("Chcete opravdu vložit podsestavu a její operace?")
                                 : tr("Chcete opravdu vložit pouze operace pod již existující "
                                      "podsestavu?")))
        return false;
    core::db::Connection &connection = m_dm.context().connection;
    const QVariantList key{normRows[u"TypZak"_s].value(), normRows[u"CisVykres"_s].value()};
    const std::vector<QVariantMap> operations = readRows(
        connection,
        u"SELECT * FROM {TypyZakOp} WHERE {TypZak} = ? AND {CisVykres} = ? ORDER BY {Por}"_s, key);
    const std::vector<QVariantMap> material = readRows(
        connection,
        u"SELECT * FROM {TypyZakMat} WHERE {TypZak} = ? AND {CisVykres} = ? ORDER BY {KodMat}"_s,
        key);
    core::data::TableDataset &job = m_dm.fftZakH;
    core::db::SaveScope scope(
        connection, core::data::rereadCursors({&job, &jobRows, &m_dm.fftZakOp, &m_dm.nxZakMat}));
    if (newRow) {
        jobRows.edit();
        for (const QString &field : {u"PlanHodin"_s, u"SumKc"_s, u"Pozn"_s, u"Typ"_s})
            jobRows[field] = normRows[field].value();
        jobRows[u"PocetKs"_s] = job[u"PocetKs"_s].asFloat() * normRows[u"PocetKs"_s].asFloat();
        for (const QString &field : {u"NazevR"_s, u"Material"_s})
            if (jobRows[field].asString().isEmpty())
                jobRows[field] = normRows[field].value();
        const QDateTime due = job[u"AktTermin"_s].asDateTime();
        if (due.isValid())
            jobRows[u"AktTermin"_s] = due.addDays(-normRows[u"RelPredstih"_s].asInt());
        jobRows.post();
    }
    copyOperations(operations);
    if (newRow) {
        core::data::TableDataset &rowMaterial = m_dm.nxZakMat;
        if (!rowMaterial.isActive())
            rowMaterial.open();
        for (const QVariantMap &row : material) {
            rowMaterial.append();
            copyFields(rowMaterial, row, {u"KodMat"_s, u"Mnozstvi"_s, u"Jakost"_s, u"Rozmer"_s});
            rowMaterial.post();
        }
    }
    scope.commit();
    return true;
}

void JobsAndNorms::copyOperations(const std::vector<QVariantMap> &operations)
{
    core::data::TableDataset &jobOperations = m_dm.fftZakOp;
    if (!jobOperations.isActive())
        jobOperations.open();
    const int before = jobOperations.recordCount();
    for (const QVariantMap &operation : operations) {
        const int position = at(operation, u"Por"_s).toInt();
        bool refreshed = false;
        for (jobOperations.first(); !jobOperations.eof(); jobOperations.next()) {
            if (jobOperations[u"Por"_s].asInt() != position
                || jobOperations[u"TypOp"_s].asString() != at(operation, u"TypOp"_s).toString())
                continue;
            jobOperations.edit();
            jobOperations[u"PlanHodin"_s] = at(operation, u"PlanHodin"_s);
            jobOperations.post();
            refreshed = true;
            break;
        }
        if (!refreshed)
            insertOperation(operation, before + position);
    }
}

void JobsAndNorms::refreshPlannedHours(const std::vector<NormRow> &rows)
{
    core::data::TableDataset &jobRows = m_dm.fftZakR;
    core::data::TableDataset &operations = m_dm.fftZakOp;
    for (core::data::TableDataset *dataset : {&jobRows, &operations})
        if (!dataset->isActive())
            dataset->open();
    for (jobRows.first(); !jobRows.eof(); jobRows.next()) {
        const auto source = std::find_if(rows.begin(), rows.end(), [&](const NormRow &r) {
            return at(r.row, u"Por"_s).toInt() == jobRows[u"Por"_s].asInt()
                && at(r.row, u"CisVykres"_s).toString() == jobRows[u"CisVykres"_s].asString();
        });
        if (source == rows.end())
            continue;
        for (operations.first(); !operations.eof(); operations.next()) {
            for (const QVariantMap &operation : source->operations) {
                if (at(operation, u"Por"_s).toInt() != operations[u"Por"_s].asInt()
                    || at(operation, u"TypOp"_s).toString() != operations[u"TypOp"_s].asString())
                    continue;
                operations.edit();
                operations[u"PlanHodin"_s] = at(operation, u"PlanHodin"_s);
                operations.post();
            }
        }
    }
}

QString JobsAndNorms::saveAsNorm()
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job.isActive() || job.isEmpty())
        return {};
    if (!m_prompt.confirm(tr("Chcete opravdu uložit tuto zakázku mezi typy zakázek?")))
        return {};
    postJobEdits(m_dm);
    core::db::Connection &connection = m_dm.context().connection;
    const QString current = job[u"TypZak"_s].asString();
    const bool exists =
        !current.isEmpty() && countOf(connection, u"TypyZak"_s, u"{TypZak} = ?"_s, {current}) > 0;
    m_skipped.clear();
    QString written;
    if (exists) {
        if (!m_prompt.confirm(tr("Typ již existuje! Chcete přepsat?")))
            return {};
        overwriteNorm(current);
        written = current;
    } else {
        written = newNorm();
    }
    if (!m_skipped.isEmpty())
        m_prompt.warning(tr("Zakázka nemá počet kusů, počet kusů na kus nelze spočítat u "
                            "podsestav:")
                         + u' ' + m_skipped.join(u", "_s));
    return written;
}

QString JobsAndNorms::newNorm()
{
    // Cancel writes nothing.
    const std::optional<QString> typed =
        m_prompt.input(tr("Zadejte"), tr("Typ zakázky (30míst)"), u"New"_s);
    if (!typed)
        return {};
    const QString code = typed->trimmed();
    if (code.isEmpty())
        return {};
    if (code.size() > norms::codeWidth) {
        m_prompt.message(tr("Více jak 30 míst!"));
        return {};
    }
    core::db::Connection &connection = m_dm.context().connection;
    if (countOf(connection, u"TypyZak"_s, u"{TypZak} = ?"_s, {code}) > 0) {
        m_prompt.message(tr("Typ již existuje!"));
        return {};
    }
    core::data::TableDataset &job = m_dm.fftZakH;
    const QVariant number = job[u"CisZak"_s].value();
    core::db::SaveScope scope(connection);
    insertInto(connection, u"TypyZak"_s,
               {{u"TypZak"_s, code},
                {u"NazevTypZak"_s, tr("NovýTyp")},
                {u"PrumHodinKs"_s, job[u"PlanHodinKs"_s].value()},
                {u"PlanHodinSum"_s, job[u"PlanHodinSum"_s].value()},
                {u"PocetKs"_s, job[u"PocetKs"_s].value()},
                {u"Pozn"_s, job[u"Pozn"_s].value()}});
    for (const QVariantMap &row : readRows(
             connection, u"SELECT * FROM {ZakR} WHERE {CisZak} = ? ORDER BY {Por}"_s, {number})) {
        const QVariant drawing = at(row, u"CisVykres"_s);
        QVariant pieces;
        if (!perPiece(at(row, u"PocetKs"_s), pieces, drawing.toString()))
            continue;
        insertInto(connection, u"TypyZakR"_s,
                   {{u"TypZak"_s, code},
                    {u"Por"_s, at(row, u"Por"_s)},
                    {u"CisVykres"_s, drawing},
                    {u"PlanHodin"_s, at(row, u"PlanHodin"_s)},
                    {u"SumKc"_s, at(row, u"SumKc"_s)},
                    {u"Pozn"_s, at(row, u"Pozn"_s)},
                    {u"NazevR"_s, at(row, u"NazevR"_s)},
                    {u"Material"_s, at(row, u"Material"_s)},
                    {u"Typ"_s, at(row, u"Typ"_s)},
                    {u"PocetKs"_s, pieces}});
        const QVariantList key{number, drawing};
        for (const QVariantMap &operation : readRows(
                 connection,
                 u"SELECT * FROM {ZakOp} WHERE {CisZak} = ? AND {CisVykres} = ? ORDER BY {Por}"_s,
                 key))
            insertInto(connection, u"TypyZakOp"_s,
                       {{u"TypZak"_s, code},
                        {u"CisVykres"_s, drawing},
                        {u"Por"_s, at(operation, u"Por"_s)},
                        {u"TypOp"_s, at(operation, u"TypOp"_s)},
                        {u"NazevOp"_s, at(operation, u"NazevOp"_s)},
                        {u"PlanHodin"_s, at(operation, u"PlanHodin"_s)},
                        {u"Pozn"_s, at(operation, u"Pozn"_s)},
                        {u"JeSpotrMat"_s, at(operation, u"JeSpotrMat"_s)},
                        {u"RelPredstih"_s, at(operation, u"RelPredstih"_s)}});
        for (
            const QVariantMap &material : readRows(
                connection,
                u"SELECT * FROM {ZakMat} WHERE {CisZak} = ? AND {CisVykres} = ? ORDER BY {KodMat}"_s,
                key))
            insertInto(connection, u"TypyZakMat"_s,
                       {{u"TypZak"_s, code},
                        {u"CisVykres"_s, drawing},
                        {u"KodMat"_s, at(material, u"KodMat"_s)},
                        {u"Mnozstvi"_s, at(material, u"Mnozstvi"_s)},
                        {u"Jakost"_s, at(material, u"Jakost"_s)},
                        {u"Rozmer"_s, at(material, u"Rozmer"_s)}});
    }
    scope.commit();
    return code;
}

void JobsAndNorms::overwriteNorm(const QString &norm)
{
    core::db::Connection &connection = m_dm.context().connection;
    const auto write = [&connection](const QString &table, const QString &sql,
                                     const QVariantList &values) {
        core::modules::tdmobj::boundWrite(connection, table, sql, values);
    };
    core::data::TableDataset &job = m_dm.fftZakH;
    const QVariant number = job[u"CisZak"_s].value();
    core::db::SaveScope scope(connection);
    write(u"TypyZak"_s,
          u"UPDATE {TypyZak} SET {PrumHodinKs} = ?, {PlanHodinSum} = ?, {PocetKs} = ?, {Pozn} = ? "
          u"WHERE {TypZak} = ?"_s,
          {job[u"PlanHodinKs"_s].value(), job[u"PlanHodinSum"_s].value(), job[u"PocetKs"_s].value(),
           job[u"Pozn"_s].value(), norm});
    for (const QVariantMap &row : readRows(
             connection, u"SELECT * FROM {ZakR} WHERE {CisZak} = ? ORDER BY {Por}"_s, {number})) {
        const QVariant drawing = at(row, u"CisVykres"_s);
        const QVariantList normKey{norm, at(row, u"Por"_s), drawing};
        if (countOf(connection, u"TypyZakR"_s, u"{TypZak} = ? AND {Por} = ? AND {CisVykres} = ?"_s,
                    normKey)
            == 0)
            continue;
        QVariant pieces;
        if (!perPiece(at(row, u"PocetKs"_s), pieces, drawing.toString()))
            continue;
        write(u"TypyZakR"_s,
              u"UPDATE {TypyZakR} SET {PlanHodin} = ?, {SumKc} = ?, {Pozn} = ?, {NazevR} = ?, "
              u"{Material} = ?, {Typ} = ?, {PocetKs} = ? WHERE {TypZak} = ? AND {Por} = ? AND "
              u"{CisVykres} = ?"_s,
              QVariantList{at(row, u"PlanHodin"_s), at(row, u"SumKc"_s), at(row, u"Pozn"_s),
                           at(row, u"NazevR"_s), at(row, u"Material"_s), at(row, u"Typ"_s), pieces}
                  + normKey);
        const double rowPieces = at(row, u"PocetKs"_s).toDouble();
        const QVariantList key{number, drawing};
        for (const QVariantMap &operation : readRows(
                 connection,
                 u"SELECT * FROM {ZakOp} WHERE {CisZak} = ? AND {CisVykres} = ? ORDER BY {Por}"_s,
                 key)) {
            const QVariantList operationKey{norm, drawing, at(operation, u"Por"_s),
                                            at(operation, u"TypOp"_s)};
            const QString where =
                u" WHERE {TypZak} = ? AND {CisVykres} = ? AND {Por} = ? AND {TypOp} = ?"_s;
            // The actual hours per piece, where the row has pieces.
            if (rowPieces > 0)
                write(u"TypyZakOp"_s, u"UPDATE {TypyZakOp} SET {PlanHodin} = ?"_s + where,
                      QVariantList{at(operation, u"RealHodin"_s).toDouble() / rowPieces}
                          + operationKey);
            write(u"TypyZakOp"_s,
                  u"UPDATE {TypyZakOp} SET {JeSpotrMat} = ?, {RelPredstih} = ?"_s + where,
                  QVariantList{at(operation, u"JeSpotrMat"_s), at(operation, u"RelPredstih"_s)}
                      + operationKey);
        }
        for (const QVariantMap &material :
             readRows(connection,
                      u"SELECT * FROM {ZakMat} WHERE {CisZak} = ? AND {CisVykres} = ?"_s, key))
            write(u"TypyZakMat"_s,
                  u"UPDATE {TypyZakMat} SET {Mnozstvi} = ?, {Jakost} = ?, {Rozmer} = ? WHERE "
                  u"{TypZak} = ? AND {CisVykres} = ? AND {KodMat} = ?"_s,
                  {at(material, u"Mnozstvi"_s), at(material, u"Jakost"_s),
                   at(material, u"Rozmer"_s), norm, drawing, at(material, u"KodMat"_s)});
    }
    scope.commit();
}

bool JobsAndNorms::perPiece(const QVariant &rowPieces, QVariant &result, const QString &drawing)
{
    const double jobPieces = m_dm.fftZakH[u"PocetKs"_s].asFloat();
    if (jobPieces <= 0) {
        m_skipped.append(drawing);
        return false;
    }
    result = rowPieces.toDouble() / jobPieces;
    return true;
}

} // namespace jobs
