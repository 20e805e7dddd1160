/*
 * Copies sub-assemblies, operations and material between a production job and a norm, in both
 * directions. Towards a job, the chosen norm is read into memory first; a job without TypZak is
 * then built from it, while one with TypZak only has its planned hours refreshed. Towards a norm,
 * pending edits are posted first, because the job's rows are then read back from the database by
 * SQL. The current rows of the TDMzak cursors decide which job, row and norm are meant, so the
 * caller must have them positioned. Writes spanning several tables run inside a SaveScope that is
 * committed as the last step, so leaving early commits nothing.
 */
#include "jobs/norms/JobsAndNorms.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMzak.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/services/DayFraction.h"
#include "jobs/JobEdits.h"
#include "jobs/norms/NormRecords.h"

#include <QSqlQuery>

#include <map>

using namespace Qt::StringLiterals;

namespace jobs {

using norms::at;
using norms::countOf;
using norms::insertInto;
using norms::readRows;

namespace {

// The target must already be in append or edit state; the callers append before the call and post
// after it.
void copyFields(core::data::Dataset &target, const QVariantMap &source, const QStringList &fields)
{
    for (const QString &field : fields)
        target[field] = norms::at(source, field);
}

// Inserts into one table, rows of the same columns by one statement of many
// rows (null values left to the table's defaults, as a cursor leaves them);
// the table's cursors learn of the rows once, when all are written.
class BatchInsert
{
public:
    BatchInsert(core::db::Connection &connection, QString table)
        : m_connection(connection)
        , m_table(std::move(table))
    {
    }

    // Rows are gathered as long as they fill the same columns in the same order. Null values are
    // dropped, so a null changes the column list: rows filling (A, B), (A, B) and (A) go out as
    // two statements, the first with two rows.
    void insert(const QList<std::pair<QString, QVariant>> &values)
    {
        QStringList columns;
        QVariantList bound;
        for (const auto &[field, value] : values) {
            if (value.isNull())
                continue;
            columns.append(m_connection.dialect().identifier(field));
            bound.append(value);
        }
        // The pending rows must be flushed before m_columns is replaced, since flush() names the
        // columns of the rows already gathered. On the first insert the lists differ too, but
        // flush() returns at once with no rows pending.
        if (columns != m_columns || m_rows == rowsAStatement)
            flush();
        m_columns = std::move(columns);
        // Values are appended row after row, which is the order the placeholders of the joined
        // tuples expect.
        m_bound += bound;
        ++m_rows;
    }

    // Writes what is pending and tells the table's cursors.
    void finish()
    {
        // Has to be called after the last insert: nothing else writes the final, partly filled
        // batch, and the destructor does not do it.
        flush();
        core::data::TableWrites::of(m_connection, m_table).announce(nullptr);
    }

private:
    // Bounds the number of parameters in a statement: the widest row built here has 17 columns, so
    // at most 850 values are bound.
    static constexpr int rowsAStatement = 50;

    void flush()
    {
        if (m_rows == 0)
            return;
        // Three columns and two rows give "(?, ?, ?), (?, ?, ?)" after VALUES. The multi-argument
        // arg() replaces all places in one pass, so a percent sign in an identifier is not taken
        // for another place.
        const QString tuple = u'(' + QStringList(m_columns.size(), u"?"_s).join(u", "_s) + u')';
        m_connection.exec(u"INSERT INTO %1 (%2) VALUES %3"_s.arg(
                              m_connection.dialect().identifier(m_table), m_columns.join(u", "_s),
                              QStringList(m_rows, tuple).join(u", "_s)),
                          m_bound);
        // m_columns is kept, so following rows of the same shape start the next batch without a
        // needless flush.
        m_bound.clear();
        m_rows = 0;
    }

    core::db::Connection &m_connection;
    QString m_table;
    QStringList m_columns;
    QVariantList m_bound;
    int m_rows = 0;
};

} // namespace

JobsAndNorms::JobsAndNorms(core::modules::TDMzak &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

// A job that already has a TypZak passes at once, because takeNorm() will only refresh hours there
// and adds no rows. Without a TypZak the norm's rows would be inserted next to existing ones, so
// the job must have none in ZakR.
bool JobsAndNorms::mayTakeNorm()
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job[u"TypZak"_s].asString().isEmpty())
        return true;
    core::db::Connection &connection = m_dm.context().connection;
    const QVariant number = job[u"CisZak"_s].value();
    // A job without a number has no stored rows to count, so the query is skipped and the norm
    // allowed.
    if (number.isNull() || countOf(connection, u"ZakR"_s, u"{CisZak} = ?"_s, {number}) == 0)
        return true;
    m_prompt.warning(tr("Nelze vložit normu, protože zakázka již obsahuje podsestavy!") + u"\n\r"_s
                     + tr("Pokud chcete vložit normu, nejprve vymažte existující podsestavy."));
    return false;
}

// Does nothing when no norm is current. Otherwise the norm is read completely into memory before
// the save starts, and the job's TypZak then chooses between building and refreshing.
void JobsAndNorms::takeNorm()
{
    core::data::TableDataset &norms = m_dm.fftTypyZak;
    if (!norms.isActive() || norms.isEmpty())
        return;
    // The keys are in lower case, while buildFromNorm() asks norms::at for the same fields in
    // mixed case.
    const QVariantMap norm{{u"typzak"_s, norms[u"TypZak"_s].value()},
                           {u"prumhodinks"_s, norms[u"PrumHodinKs"_s].value()},
                           {u"planhodinsum"_s, norms[u"PlanHodinSum"_s].value()},
                           {u"pocetks"_s, norms[u"PocetKs"_s].value()},
                           {u"pozn"_s, norms[u"Pozn"_s].value()},
                           {u"nazevtypzak"_s, norms[u"NazevTypZak"_s].value()}};
    const std::vector<NormRow> rows = normRows(norms[u"TypZak"_s].asString());
    core::data::TableDataset &job = m_dm.fftZakH;
    // The screens hear of the job's new rows once, after the save or its undo.
    const core::data::ViewHold hold({&job, &m_dm.fftZakR, &m_dm.fftZakOp, &m_dm.nxZakMat});
    // Declared after the hold and therefore destroyed before it: when an exception leaves this
    // method, the undo and the rereading of the cursors are over before the screens are released.
    core::db::SaveScope scope(
        m_dm.context().connection,
        core::data::rereadCursors({&job, &m_dm.fftZakR, &m_dm.fftZakOp, &m_dm.nxZakMat}));
    // The refresh branch receives only the rows, so neither the chosen norm's code nor its header
    // values are assigned to the job there.
    if (job[u"TypZak"_s].asString().isEmpty())
        buildFromNorm(norm, rows);
    else
        refreshPlannedHours(rows);
    scope.commit();
}

// The norm's rows with their operations and material, read by one
// statement a table.
std::vector<JobsAndNorms::NormRow> JobsAndNorms::normRows(const QString &norm) const
{
    core::db::Connection &connection = m_dm.context().connection;
    const core::data::TableCatalogue &tables = m_dm.context().tables;
    std::vector<NormRow> rows;
    // Maps a drawing number to row positions, several when rows share the number. Positions are
    // used rather than pointers because the vector may move its elements while it grows.
    std::map<QString, std::vector<std::size_t>> byDrawing;
    for (QVariantMap &row : norms::readTable(connection, *tables(u"TypyZakR"_s),
                                             u"WHERE {TypZak} = ? ORDER BY {Por}"_s, {norm})) {
        // Must come before the push: rows.size() is the index this row is about to get, and the
        // next line moves the row's contents away.
        byDrawing[at(row, u"CisVykres"_s).toString()].push_back(rows.size());
        rows.push_back(NormRow{std::move(row), {}, {}});
    }
    // Hands the records of one table out to the rows with the same CisVykres; the member pointer
    // selects the list to fill. A record goes to each row sharing its drawing, and one whose
    // drawing has no row is left out.
    const auto distribute = [&](const QString &table, const QString &order,
                                std::vector<QVariantMap> NormRow::*records) {
        for (const QVariantMap &record : norms::readTable(
                 connection, *tables(table), u"WHERE {TypZak} = ? ORDER BY "_s + order, {norm})) {
            const auto found = byDrawing.find(at(record, u"CisVykres"_s).toString());
            if (found == byDrawing.end())
                continue;
            for (const std::size_t row : found->second)
                (rows[row].*records).push_back(record);
        }
    };
    // Since records are appended as read, the sort order of the query is also the order inside
    // each row's list.
    distribute(u"TypyZakOp"_s, u"{CisVykres}, {Por}"_s, &NormRow::operations);
    distribute(u"TypyZakMat"_s, u"{CisVykres}, {KodMat}"_s, &NormRow::material);
    return rows;
}

// The order matters: the header is posted first, the rows and operations are inserted from its
// values, material is added through the cursor to rows that now exist, and the header is
// recalculated last.
void JobsAndNorms::buildFromNorm(const QVariantMap &norm, const std::vector<NormRow> &rows)
{
    core::data::TableDataset &job = m_dm.fftZakH;
    // A job already being edited keeps its unsaved changes, which are posted together with the
    // norm's values.
    if (!job.isEditing())
        job.edit();
    job[u"TypZak"_s] = at(norm, u"TypZak"_s);
    job[u"PlanHodinKs"_s] = at(norm, u"PrumHodinKs"_s);
    job[u"PlanHodinSum"_s] = at(norm, u"PlanHodinSum"_s);
    // A norm with a piece count imposes it on the job. With zero or null the job keeps its own
    // count, and insertRows() multiplies the row counts by it instead.
    const double normPieces = at(norm, u"PocetKs"_s).toDouble();
    if (normPieces > 0)
        job[u"PocetKs"_s] = normPieces;
    job[u"Pozn"_s] = at(norm, u"Pozn"_s);
    // Unlike the fields above, a name already entered for the job is kept.
    if (job[u"NazevZak"_s].asString().isEmpty())
        job[u"NazevZak"_s] = at(norm, u"NazevTypZak"_s);
    job.post();

    // Filled by position, so the order must match the fields of NewJobRows. An empty Zadavatel is
    // turned into a null, which BatchInsert leaves out, so the column gets its default rather than
    // an empty text.
    const NewJobRows target{job[u"CisZak"_s].value(),
                            job[u"CisVykres"_s].asString(),
                            job[u"IDradyZak"_s].value(),
                            job[u"Zadavatel"_s].asString().isEmpty() ? QVariant()
                                                                     : job[u"Zadavatel"_s].value(),
                            job[u"AktTermin"_s].value(),
                            normPieces,
                            job[u"PocetKs"_s].asFloat()};
    insertRows(target, rows);

    // Material goes through its cursor, whose save rolls its row up; the
    // other rows were written rolled up.
    core::data::TableDataset &jobRows = m_dm.fftZakR;
    // The rows were inserted past this cursor, so it has to be opened anew before locate() can
    // find them.
    core::modules::tdmobj::openFresh(jobRows);
    for (const NormRow &source : rows) {
        if (source.material.empty())
            continue;
        // Makes the target row current. The material appended below is given no job or drawing
        // number here, so it depends on this position.
        if (!jobRows.locate(u"CisVykres"_s, {target.drawing(source.row)}))
            continue;
        core::data::TableDataset &material = m_dm.nxZakMat;
        if (!material.isActive())
            material.open();
        for (const QVariantMap &row : source.material) {
            material.append();
            copyFields(material, row, {u"KodMat"_s, u"Mnozstvi"_s, u"Jakost"_s, u"Rozmer"_s});
            material.post();
        }
    }
    // Runs only after all rows and material are in, so that the header is worked out from the
    // complete job.
    m_dm.PrepocetDoHlavicky();
    // The operations were inserted past their cursor and the material cursor may stand on another
    // row, so both are read again.
    for (core::data::TableDataset *dataset : {&m_dm.fftZakOp, &m_dm.nxZakMat})
        core::modules::tdmobj::openFresh(*dataset);
}

// Builds the new row's drawing number from the job's own and the norm row's Por: prefix "A12" and
// Por 3 give "A12/3". The norm row's own CisVykres is not used, so distinct numbers rely on
// distinct Por values within the norm. Both the insert and the later locate() for material use
// this method and so agree.
QString JobsAndNorms::NewJobRows::drawing(const QVariantMap &normRow) const
{
    return drawingPrefix + u'/' + QString::number(at(normRow, u"Por"_s).toInt());
}

// The rows and operations as the cursors' rules would write them (numbering,
// drawing numbers, deadlines, the operation type's profession), each row
// rolled up from its operations: a new row has no work reports yet.
void JobsAndNorms::insertRows(const NewJobRows &job, const std::vector<NormRow> &rows)
{
    core::db::Connection &connection = m_dm.context().connection;
    // Looked up before any row is written, because an unknown operation type ends the build with
    // an exception.
    const std::map<QString, QVariant> kinds = operationKinds(rows);
    const QDateTime due = job.due.toDateTime();
    BatchInsert jobRows(connection, u"ZakR"_s);
    BatchInsert operations(connection, u"ZakOp"_s);
    // A date's arithmetic reads the time zone: once per lead, not per row.
    std::map<int, QVariant> dueByLead;
    // Counts back from the job's deadline: 20 March with a lead of 5 gives 15 March. Without a
    // valid deadline the job's value is passed on unchanged.
    const auto dueAfter = [&](int lead) {
        auto found = dueByLead.find(lead);
        if (found == dueByLead.end())
            found = dueByLead.emplace(lead, due.isValid() ? QVariant(due.addDays(-lead)) : job.due)
                        .first;
        return found->second;
    };
    for (const NormRow &source : rows) {
        const double rowPieces = at(source.row, u"PocetKs"_s).toDouble();
        // When the norm has no piece count, a row's count is per piece of the job: 10 job pieces
        // with 2 per piece give 20. When it has one, the row's count is taken as it stands.
        const double pieces = job.normPieces <= 0 ? job.pieces * rowPieces : rowPieces;
        const QString drawing = job.drawing(source.row);
        const int lead = at(source.row, u"RelPredstih"_s).toInt();
        QList<std::pair<QString, QVariant>> row{
            {u"CisZak"_s, job.number},
            {u"Por"_s, at(source.row, u"Por"_s)},
            {u"CisVykres"_s, drawing},
            {u"AktTermin"_s, dueAfter(lead)},
            {u"Zadavatel"_s, job.client},
            {u"Pozn"_s, at(source.row, u"Pozn"_s)},
            {u"NazevR"_s, at(source.row, u"NazevR"_s)},
            {u"Material"_s, at(source.row, u"Material"_s)},
            {u"Typ"_s, at(source.row, u"Typ"_s)},
            {u"RelPredstih"_s, at(source.row, u"RelPredstih"_s)},
            {u"PocetKs"_s, pieces}};
        // A row with neither operations nor material has nothing to be summed from, so the norm's
        // own hours and cost are carried over.
        if (source.operations.empty() && source.material.empty()) {
            row.append({u"PlanHodin"_s, at(source.row, u"PlanHodin"_s)});
            row.append({u"SumKc"_s, at(source.row, u"SumKc"_s)});
        } else {
            double planned = 0;
            // Operation hours are per piece, the row's hours are for all its pieces: operations of
            // 0.5 and 1.5 hours on 20 pieces give 40.
            for (const QVariantMap &operation : source.operations)
                planned += at(operation, u"PlanHodin"_s).toDouble() * pieces;
            // A real zero, not a null, since BatchInsert would leave a null out. Material costs
            // also start at zero here; the material itself is added afterwards by buildFromNorm().
            const QVariant none = qint64(0);
            row += {{u"PlanHodin"_s, planned}, {u"RealHodin"_s, 0.0}, {u"Zmetky"_s, 0.0},
                    {u"SumKcMat"_s, none},     {u"SumKcVyk"_s, none}, {u"SumKc"_s, none}};
        }
        jobRows.insert(row);
        for (const QVariantMap &operation : source.operations) {
            // Stays per piece in the operation, in contrast to the multiplied sum in its row.
            const double hours = at(operation, u"PlanHodin"_s).toDouble();
            QList<std::pair<QString, QVariant>> values{
                {u"CisZak"_s, job.number},
                {u"CisVykres"_s, drawing},
                {u"Por"_s, at(operation, u"Por"_s).toInt()},
                {u"IDradyZak"_s, job.series},
                {u"TypOp"_s, at(operation, u"TypOp"_s)},
                {u"NazevOp"_s, at(operation, u"NazevOp"_s)},
                {u"PlanHodin"_s, at(operation, u"PlanHodin"_s)},
                {u"PlanHodinMin"_s,
                 core::services::timeOfFraction(core::services::hoursToFraction(hours))},
                {u"Pozn"_s, at(operation, u"Pozn"_s)},
                {u"JeSpotrMat"_s, at(operation, u"JeSpotrMat"_s)},
                {u"RelPredstih"_s, at(operation, u"RelPredstih"_s)}};
            // at() would throw for an unknown key; operationKinds() has entered each type found in
            // these same rows, the empty one included.
            const QString kind = kinds.at(at(operation, u"TypOp"_s).toString()).toString();
            // Operations without a profession omit the column and therefore go out in a separate
            // statement from those that have one.
            if (!kind.isEmpty())
                values.append({u"IDprof"_s, kind});
            operations.insert(values);
        }
    }
    jobRows.finish();
    operations.finish();
}

// The professions of the norm's operation types; a type missing from the
// code list stops the build (its message shown) as the operation's own
// check would.
std::map<QString, QVariant> JobsAndNorms::operationKinds(const std::vector<NormRow> &rows)
{
    // The code list is read once and searched in memory, instead of one query for each operation.
    // The result holds just the types these rows use.
    std::map<QString, QVariant> kinds;
    core::db::Connection &connection = m_dm.context().connection;
    QSqlQuery types = connection.exec(
        core::db::quotedSql(connection, u"SELECT {Typ}, {IDprof} FROM {TypyOperaci}"_s));
    std::map<QString, QVariant> known;
    while (types.next())
        known.emplace(types.value(0).toString(), types.value(1));
    for (const NormRow &row : rows)
        for (const QVariantMap &operation : row.operations) {
            const QString type = at(operation, u"TypOp"_s).toString();
            // An operation without a type is allowed. It still gets an entry, with a null
            // profession, so that the lookup in insertRows() succeeds.
            if (type.isEmpty()) {
                kinds.emplace(type, QVariant());
                continue;
            }
            const auto found = known.find(type);
            if (found == known.end()) {
                m_prompt.message(tr("Kód Operace není v číselníku."), core::Prompt::Icon::Warning);
                // The job's header has already been posted by now; the exception leaves the
                // SaveScope of takeNorm() uncommitted, and the header change is undone with it.
                throw core::data::Abort();
            }
            kinds.emplace(type, found->second);
        }
    return kinds;
}

// Adds a single operation through the cursor, under the job row that is current. The position
// comes from the caller because it may differ from the norm's Por; the job and drawing number are
// not assigned here.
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
            .scalar(core::db::quotedSql(connection,
                                        u"SELECT {IDprof} FROM {TypyOperaci} WHERE {Typ} = ?"_s),
                    {at(source, u"TypOp"_s)})
            .toString();
    // With no profession found the field is left alone; this method itself shows no message for an
    // unknown type.
    if (!kind.isEmpty())
        operations[u"IDprof"_s] = kind;
    operations.post();
}

// Copies the current norm row into the current job row. With newRow the job row, which must
// already exist, is filled and gets operations and material; without it only the operations are
// merged in. Returns false, with nothing written, when a row is missing or the user declines.
bool JobsAndNorms::copyNormRow(bool newRow)
{
    core::data::TableDataset &normRows = m_dm.fftTypyZakR;
    core::data::TableDataset &jobRows = m_dm.fftZakR;
    if (!normRows.isActive() || normRows.isEmpty() || !jobRows.isActive() || jobRows.isEmpty())
        return false;
    // Adding operations alone requires a row that already has its drawing number; with newRow it
    // may still be empty.
    if (!newRow && jobRows[u"CisVykres"_s].asString().isEmpty())
        return false;
    if (!m_prompt.confirm(newRow ? tr("Chcete opravdu vložit podsestavu a její operace?")
                                 : tr("Chcete opravdu vložit pouze operace pod již existující "
                                      "podsestavu?")))
        return false;
    core::db::Connection &connection = m_dm.context().connection;
    // This is the norm's key, not the job's: the source records are fetched by it into memory
    // before the job is touched.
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
        // These fields are overwritten in any case, whereas the name and material further down are
        // taken only where the job row has none.
        for (const QString &field : {u"PlanHodin"_s, u"SumKc"_s, u"Pozn"_s, u"Typ"_s})
            jobRows[field] = normRows[field].value();
        // The norm row's count is treated as per piece: a job of 10 pieces and a norm row of 2
        // give 20.
        jobRows[u"PocetKs"_s] = job[u"PocetKs"_s].asFloat() * normRows[u"PocetKs"_s].asFloat();
        for (const QString &field : {u"NazevR"_s, u"Material"_s})
            if (jobRows[field].asString().isEmpty())
                jobRows[field] = normRows[field].value();
        const QDateTime due = job[u"AktTermin"_s].asDateTime();
        // Without a valid job deadline the row keeps the date it has.
        if (due.isValid())
            jobRows[u"AktTermin"_s] = due.addDays(-normRows[u"RelPredstih"_s].asInt());
        // The row is stored before operations and material are put under it.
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

// Merges norm operations into those of the current job row. One with the same Por and TypOp only
// has its planned hours replaced, so other fields changed in the job survive; one without a match
// is appended.
void JobsAndNorms::copyOperations(const std::vector<QVariantMap> &operations)
{
    core::data::TableDataset &jobOperations = m_dm.fftZakOp;
    if (!jobOperations.isActive())
        jobOperations.open();
    // Taken once, before anything is added, so the offset stays fixed: with 3 operations present,
    // unmatched norm operations 1 and 2 become 4 and 5. In an empty row they keep their own
    // numbers.
    const int before = jobOperations.recordCount();
    for (const QVariantMap &operation : operations) {
        const int position = at(operation, u"Por"_s).toInt();
        bool refreshed = false;
        // Searches from the start for each norm operation, since the previous turn may have moved
        // the cursor or added a record.
        for (jobOperations.first(); !jobOperations.eof(); jobOperations.next()) {
            if (jobOperations[u"Por"_s].asInt() != position
                || jobOperations[u"TypOp"_s].asString() != at(operation, u"TypOp"_s).toString())
                continue;
            jobOperations.edit();
            jobOperations[u"PlanHodin"_s] = at(operation, u"PlanHodin"_s);
            jobOperations.post();
            refreshed = true;
            // Only the first match is updated.
            break;
        }
        if (!refreshed)
            insertOperation(operation, before + position);
    }
}

// Replaces planned hours only; nothing is added or deleted, and rows or operations without a
// counterpart in the norm stay as they are.
void JobsAndNorms::refreshPlannedHours(const std::vector<NormRow> &rows)
{
    core::data::TableDataset &jobRows = m_dm.fftZakR;
    core::data::TableDataset &operations = m_dm.fftZakOp;
    for (core::data::TableDataset *dataset : {&jobRows, &operations})
        if (!dataset->isActive())
            dataset->open();
    // Moving through the rows also sets which operations are seen: the inner loop has no test of
    // the drawing number and relies on the operations cursor following the current row.
    for (jobRows.first(); !jobRows.eof(); jobRows.next()) {
        // Both the position and the drawing number must agree, so a row renumbered in the job is
        // passed over.
        const auto source = std::find_if(rows.begin(), rows.end(), [&](const NormRow &r) {
            return at(r.row, u"Por"_s).toInt() == jobRows[u"Por"_s].asInt()
                && at(r.row, u"CisVykres"_s).toString() == jobRows[u"CisVykres"_s].asString();
        });
        if (source == rows.end())
            continue;
        for (operations.first(); !operations.eof(); operations.next()) {
            // There is no break after a match, so of two norm operations with equal Por and TypOp
            // the later one's hours remain.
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

// Returns the code of the norm written, or an empty text when nothing was saved. The job's TypZak
// decides: if such a norm exists it is overwritten after a second question, otherwise a new code
// is asked for.
QString JobsAndNorms::saveAsNorm()
{
    core::data::TableDataset &job = m_dm.fftZakH;
    if (!job.isActive() || job.isEmpty())
        return {};
    if (!m_prompt.confirm(tr("Chcete opravdu uložit tuto zakázku mezi typy zakázek?")))
        return {};
    // Must precede the reading of the job's rows, which newNorm() and overwriteNorm() select from
    // the database, where unposted edits would be missing.
    postJobEdits(m_dm);
    core::db::Connection &connection = m_dm.context().connection;
    const QString current = job[u"TypZak"_s].asString();
    // A TypZak whose norm is no longer in the table counts as not existing and leads to a new
    // norm.
    const bool exists =
        !current.isEmpty() && countOf(connection, u"TypyZak"_s, u"{TypZak} = ?"_s, {current}) > 0;
    // perPiece() collects drawing numbers here during the save, so leftovers of an earlier run
    // have to go first.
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
    // Shown after the save has been committed; it reports the rows left out and does not undo the
    // rest.
    if (!m_skipped.isEmpty())
        m_prompt.warning(tr("Zakázka nemá počet kusů, počet kusů na kus nelze spočítat u "
                            "podsestav:")
                         + u' ' + m_skipped.join(u", "_s));
    return written;
}

// Creates a norm from the stored job under a code typed by the user. Cancelling, a blank code, one
// that is too long or one already used returns an empty text before anything is written. The job's
// own TypZak is not changed.
QString JobsAndNorms::newNorm()
{
    // Cancel writes nothing.
    const std::optional<QString> typed =
        m_prompt.input(tr("Zadejte"), tr("Typ zakázky (30míst)"), u"New"_s);
    if (!typed)
        return {};
    // Trimmed before the checks, so the length and the duplicate test apply to exactly the text
    // that is stored.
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
    // Needs no cursors to reread: the writes go straight to the norm tables by SQL and the job is
    // only read.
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
        // Skipping the row also skips its operations and material. As the test depends on the
        // job's piece count alone, either all rows pass or none does, and then just the norm's
        // header is created.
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
        // The children are found by job and drawing number, not by the row's Por.
        const QVariantList key{number, drawing};
        // Planned hours are copied as they are; overwriteNorm() instead derives them from the
        // actual hours.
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
        norms::copyMaterialIntoNorm(connection, number, drawing, code);
    }
    scope.commit();
    return code;
}

// Updates what the norm already has and neither inserts nor deletes. Rows are matched by Por and
// drawing number, operations by drawing number, Por and type, material by drawing number and code;
// whatever the job has beyond that is ignored.
void JobsAndNorms::overwriteNorm(const QString &norm)
{
    core::db::Connection &connection = m_dm.context().connection;
    const auto write = [&connection](const QString &table, const QString &sql,
                                     const QVariantList &values) {
        core::data::boundWrite(connection, table, sql, values);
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
        // The order follows the WHERE clause of the row update below, where this list is appended
        // to the new values.
        const QVariantList normKey{norm, at(row, u"Por"_s), drawing};
        // Checked before perPiece(), so that only rows the norm really has can appear in the
        // warning. An unmatched row is passed over together with its operations and material.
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
        // The total of this row, not the count per job piece computed above, since the actual
        // hours cover all its pieces: 30 hours on 20 pieces make 1.5 planned hours.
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
            // Kept apart from the hours so that these two fields are updated even when the row has
            // no pieces and the division is left out.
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

// Divides a row's count by that of the current job: 8 row pieces in a job of 4 give 2. With a job
// count of zero or less there is nothing to divide by, so the drawing number is noted in
// m_skipped, result stays untouched and the caller must leave the row out.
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
