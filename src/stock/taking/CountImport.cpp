/*
 * Imports counted quantities from a reader's csv file into the stock-taking rows of one store.
 * btnCteckaClick() reads the file, has the store chosen, and then runs parse, readRows, zero, add
 * and write in that order, each handing its results on in one Import. Lines that cannot be placed
 * are logged and the rest still goes in, while an exception undoes the whole import. The
 * evaluation and the writing of the differences are left to CountEvaluation.
 */
#include "stock/taking/CountImport.h"

#include "stock/ReaderImport.h"
#include "stock/taking/CountEvaluation.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"
#include "core/text/SemicolonReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock::taking {

namespace {

const QString lineBreak = u"\n\r"_s;

double quantityOf(const QString &text)
{
    bool ok = false;
    // The application's locale is tried first and a decimal point second. Where the locale uses a
    // decimal comma, "12,5" is read by the first attempt and "12.5" by the second; text that fails
    // both throws.
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        throw std::runtime_error(
            QCoreApplication::translate("stock::TfrmInventura", "'%1' není platné číslo.")
                .arg(text)
                .toStdString());
    return value;
}

QString keyOf(const QString &code, const QString &location)
{
    // Folding makes the match ignore case, and the separator keeps "ab" with "c" apart from "a"
    // with "bc". Without locations the second part is empty for lines and rows alike.
    return code.toCaseFolded() + u'\x1f' + location.toCaseFolded();
}

} // namespace

struct CountImport::Line
{
    // All three fields stay empty for a line with too few fields.
    QString code;
    QString location;
    QString quantity; // the rest of the line
};

CountImport::CountImport(core::db::Connection &connection, core::Prompt &prompt,
                         core::log::VypisLog *listing)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

// One import as its steps hand it on: the file's lines with their checked
// quantities, the store's counted rows, the rows it touches and the log.
struct CountImport::Import
{
    QString store;
    QList<Line> lines;
    // Runs parallel to lines: entry i is the quantity of line i, so both must grow together.
    QList<double> quantities;
    QList<CountedRow> rows;
    // Holds positions in rows, as touched does; rows must not be reordered or shortened once this
    // is filled.
    QHash<QString, qsizetype> byKey;
    QSet<qsizetype> touched;
    // One text for each line left out; a filled log does not make the import fail.
    QStringList log;
};

void CountImport::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

bool CountImport::btnCteckaClick(const Settings &settings,
                                 const std::function<QString()> &chooseStore)
{
    const QString path = settings.path.trimmed();
    const std::optional<QByteArray> content = readFile(path);
    if (!content)
        return false;
    m_prompt.message(tr("Vyberte sklad, na který se má z čtečky importovat inv.stav."));
    Import import;
    import.store = chooseStore ? chooseStore() : QString();
    // A missing callback ends here as well, just like a choice the user gave up.
    if (import.store.isEmpty()) {
        m_prompt.warning(tr("Sklad musí být vybrán!"));
        return false;
    }
    try {
        // The file read and its quantities checked before anything is written.
        enter(Parse);
        parse(*content, settings.locations, import);
        // Opened inside the try block, so on an exception the scope is gone before the handler
        // shows its messages; no transaction stays open while the user reads them. The log is
        // likewise shown only after the scope has closed.
        core::db::SaveScope scope(m_connection);
        enter(Rows);
        readRows(settings, import);
        enter(Zero);
        zero(import);
        enter(Add);
        add(settings.locations, import);
        enter(Write);
        write(settings, import);
        scope.commit();
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Import neproběhl v pořádku!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
    // Deleting the file is offered only if every line was taken; after a logged line it is kept.
    if (import.log.isEmpty()) {
        m_prompt.message(tr("Import z čtečky proběhl v pořádku."));
        ReaderImport::offerDeletion(m_prompt, path, settings.deleteAtOnce);
    } else if (m_listing) {
        for (const QString &line : std::as_const(import.log))
            m_listing->append(line);
        m_listing->showModal();
    }
    return true;
}

// The reader file as it is; none when it is not named, not there or cannot
// be read (said why).
std::optional<QByteArray> CountImport::readFile(const QString &path)
{
    if (path.isEmpty()) {
        m_prompt.warning(tr("Nemáte vyplněnu cestu k souboru csv!"));
        return std::nullopt;
    }
    if (!QFileInfo::exists(path)) {
        m_prompt.warning(tr("Soubor ") + path + tr(" nenalezen!"));
        return std::nullopt;
    }
    QFile file(path);
    // A file above the size limit is refused with the same message as one that cannot be opened.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) {
        m_prompt.warning(tr("Soubor csv je otevřen.") + lineBreak
                         + tr("Import neproběhl v pořádku!"));
        return std::nullopt;
    }
    return file.read(maxFileBytes);
}

// The lines after the header, each quantity checked; throws on a quantity
// that is no number.
void CountImport::parse(const QByteArray &content, bool locations, Import &import)
{
    core::text::SemicolonReader reader(content);
    // The number of fields before the quantity: the code, and per location the location too.
    const qsizetype fixed = locations ? 2 : 1;
    QStringList fields;
    bool header = true;
    while (reader.next(fields)) {
        if (header) {
            header = false;
            continue;
        }
        Line line;
        // A line without a quantity field is still appended, with empty fields, so that lines and
        // quantities stay paired.
        if (fields.size() > fixed) {
            line.code = fields.value(0);
            line.location = locations ? fields.value(1) : QString();
            // Further fields are joined back rather than dropped: without locations, "A1;12;5"
            // gives the quantity "12;5", which is no number and stops the import before anything
            // is written.
            line.quantity = fields.mid(fixed).join(u';');
        }
        import.quantities.append(line.quantity.isEmpty() ? 0.0 : quantityOf(line.quantity));
        import.lines.append(line);
    }
}

// The store's counted rows of the stock-taking, by material and location.
void CountImport::readRows(const Settings &settings, Import &import)
{
    // Only rows of the chosen store are read, so a material counted in another store is not found
    // later and its line is logged.
    const CountEvaluation evaluation(m_connection);
    import.rows = settings.locations
        ? evaluation.locationRows(settings.porInv, u"r.Sklad = ?"_s, {import.store})
        : evaluation.rows(settings.porInv, u"r.Sklad = ?"_s, {import.store});
    for (qsizetype i = 0; i < import.rows.size(); ++i)
        import.byKey.insert(keyOf(import.rows[i].kodMat, import.rows[i].umisteni), i);
}

// Every row the file names starts from zero.
void CountImport::zero(Import &import)
{
    // Done for the whole file before anything is added, because a material may stand on several
    // lines; resetting it while adding would lose the earlier ones. Rows the file does not name
    // keep their count and are not written.
    for (const Line &line : std::as_const(import.lines)) {
        const auto row = import.byKey.constFind(keyOf(line.code, line.location));
        if (row == import.byKey.cend())
            continue;
        import.rows[*row].invStav = 0.0;
        import.touched.insert(*row);
    }
}

// The quantities added to their rows; a line whose row, material or
// location is not there is logged instead.
void CountImport::add(bool locations, Import &import)
{
    using core::schema::keyCondition;
    // Remembers the answer for each code, so that one repeated over many lines is looked up in
    // MatCis once.
    QHash<QString, bool> catalogue;
    const auto known = [&](const QString &code) {
        const auto found = catalogue.constFind(code.toCaseFolded());
        if (found != catalogue.cend())
            return *found;
        const bool exists = !code.isEmpty()
            && m_connection
                    .scalar(u"SELECT COUNT(*) FROM MatCis WHERE "_s
                                + keyCondition(u"MatCis"_s, u"byKodMat"_s),
                            {code})
                    .toInt()
                > 0;
        catalogue.insert(code.toCaseFolded(), exists);
        return exists;
    };
    // Per location the texts name the location and quote nothing.
    const auto quoted = [locations](const QString &text) {
        return locations ? text : u"\""_s + text + u"\""_s;
    };
    for (qsizetype i = 0; i < import.lines.size(); ++i) {
        const Line &line = import.lines[i];
        const auto row = import.byKey.constFind(keyOf(line.code, line.location));
        // The checks run from the row to the catalogue to the location, and the first that fails
        // logs the line and ends its turn, so a line leaves at most one text.
        if (row == import.byKey.cend()) {
            QString text = tr("NENAIMPORTOVÁNO! - Kód materiálu : ") + quoted(line.code)
                + tr(" nenalezen na skladu : ") + quoted(import.store);
            if (locations)
                text += tr(" Umístění : ") + line.location;
            import.log.append(text);
            continue;
        }
        if (!known(line.code)) {
            import.log.append(tr("NENAIMPORTOVÁNO! - Kód materiálu : ") + quoted(line.code)
                              + tr(" nenalezen!"));
            continue;
        }
        if (locations
            && m_connection
                    .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                            {import.store, line.location})
                    .toInt()
                == 0) {
            import.log.append(tr("NENAIMPORTOVÁNO! - Umístění : ") + line.location
                              + tr(" nenalezeno!"));
            continue;
        }
        // Lines for the same row add up: after the reset to 0, "A1;2" and "A1;3" leave a count of
        // 5. An empty quantity adds nothing, and the row keeps what it has.
        if (!line.quantity.isEmpty())
            import.rows[*row].invStav = core::services::roundQuantity(
                import.rows[*row].invStav.value_or(0) + import.quantities[i]);
    }
}

// The touched rows with their counts, stamped with the user and time.
void CountImport::write(const Settings &settings, const Import &import)
{
    // The set yields positions in no fixed order, which does no harm since the rows are updated by
    // their id.
    QList<CountedRow> changed;
    for (const qsizetype i : std::as_const(import.touched))
        changed.append(import.rows[i]);
    const CountEvaluation evaluation(m_connection);
    const CountEvaluation::Stamp stamp{settings.login, settings.now};
    // writeLocations() stores the count by itself, whereas write() has to be asked through
    // writeCount. Asking also switches off its shortcut for unchanged rows, so each touched row is
    // written; zero() has given all of them a count, so emptyAsZero is not needed.
    if (settings.locations) {
        evaluation.writeLocations(changed, stamp);
    } else {
        CountEvaluation::Options options;
        options.writeCount = true;
        options.stamp = stamp;
        evaluation.write(changed, options);
    }
}

} // namespace stock::taking
