/*
 * Turns a semicolon-separated file into lines of the open receipt. run() reads the whole file into
 * memory, checks each code against the catalogue, and appends and posts one dataset line per
 * accepted row inside a single save scope. Unknown codes are skipped and listed, while an
 * unreadable number ends the loop; either way the lines already posted are committed. Messages to
 * the user about the result wait until that scope has closed.
 */
#include "stock/ReceiptCsvImport.h"

#include "core/schema/tables/IndexKeys.h"
#include "stock/ReaderImport.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/data/WalkPace.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "core/text/SemicolonReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace stock {

ReceiptCsvImport::ReceiptCsvImport(core::modules::TDMsklad &stock, core::Prompt &prompt,
                                   core::log::VypisLog *listing)
    : m_stock(stock)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

QString ReceiptCsvImport::fileBeside(const QString &readerPath)
{
    if (readerPath.trimmed().isEmpty())
        return {};
    // A reader path of "C:/data/reader.txt" gives "C:/data/ImportPrijem.csv".
    return QFileInfo(readerPath.trimmed()).dir().filePath(u"ImportPrijem.csv"_s);
}

int ReceiptCsvImport::run(const QString &path, const QLocale &locale)
{
    if (path.trimmed().isEmpty()) {
        m_prompt.warning(tr("Nemáte vyplněnu cestu k souboru csv!", "IDS_31"));
        return -1;
    }
    if (!QFileInfo::exists(path)) {
        m_prompt.warning(tr("Soubor ", "IDS_32") + path + tr(" nenalezen!", "IDS_30"));
        return -1;
    }
    QFile file(path);
    // The size is tested before opening, so an oversized file is never read into memory; both
    // failures give the same message.
    if (file.size() > ReaderImport::maxFileBytes || !file.open(QIODevice::ReadOnly)) {
        m_prompt.warning(tr("Soubor csv je otevřen.", "IDS_34") + u"\n\r"_s
                         + tr("Import neproběhl v pořádku!", "IDS_35"));
        return -1;
    }
    const QByteArray content = file.readAll();
    file.close();
    const qsizetype lineCount = std::max<qsizetype>(1, content.count('\n') + 1);

    core::data::TableDataset &lines = m_stock.fftSklDokR;
    core::db::Connection &connection = lines.connection();
    static const QString known = u"SELECT KodMat FROM MatCis WHERE "_s
        + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    core::text::SemicolonReader reader(content);
    core::data::WalkPace pace;
    int imported = 0;
    bool failed = false;
    {
        // The guards last to the end of this block and are released in reverse order, the save
        // scope first. Por is set from the file below, hence the hold on the row numbers.
        const auto numbering = m_stock.ownRowNumbers();
        const core::data::ViewHold hold{&lines};
        core::db::SaveScope scope(connection);
        QStringList fields;
        while (reader.next(fields)) {
            if (m_progress && pace.due())
                m_progress(int(qint64(reader.lineNumber()) * 100 / lineCount));
            if (reader.lineNumber() == 1)
                continue; // the header
            const QString code = fields.value(0);
            // The empty code is tested first, because a lookup that finds nothing also yields an
            // empty string. The comparison is exact, so a code the database matches only in
            // another letter case is refused.
            if (code.isEmpty() || connection.scalar(known, {code}).toString() != code) {
                if (m_listing)
                    m_listing->append(tr("Kód materiálu : ", "IDS_36") + code
                                      + tr(" nenalezen!", "IDS_30"));
                continue;
            }
            // A column counts only when a ";" follows it; the location is the rest.
            bool ok = true;
            double quantity = 0;
            // "A;5" has no ";" after the 5 and gives quantity 0, while "A;5;" gives 5. A blank
            // column is not an error.
            if (fields.size() > 2 && !fields.at(1).trimmed().isEmpty())
                quantity = locale.toDouble(fields.at(1).trimmed(), &ok);
            double price = 0;
            // Tells a price of 0 written in the file, which is set, from a missing one, which
            // leaves FakCena as the line has it.
            bool priced = false;
            if (ok && fields.size() > 3 && !fields.at(2).trimmed().isEmpty()) {
                price = locale.toDouble(fields.at(2).trimmed(), &ok);
                priced = true;
            }
            // Leaves before append(), so no half-filled line remains in the dataset.
            if (!ok) {
                failed = true;
                break;
            }
            // A location may itself contain semicolons: "A;5;10;R1;S2" gives "R1;S2".
            const QString location = fields.size() > 3 ? fields.mid(3).join(u';') : QString();
            lines.append();
            lines[u"Por"_s] = reader.lineNumber();
            lines[u"KodPol"_s] = code;
            // If setting the code has ended the edit, there is no line left to fill; it is passed
            // over and not counted.
            if (!lines.isEditing())
                continue;
            // Set after the code, so the file's values replace anything that setting the code may
            // have filled in.
            lines[u"Prijem"_s] = quantity;
            if (priced)
                lines[u"FakCena"_s].setValue(core::services::Money::fromDouble(price));
            if (!location.isEmpty())
                lines[u"Umisteni"_s] = location;
            lines.post();
            ++imported;
        }
        // What was read before a bad number stays.
        scope.commit();
    }
    // Returns the count rather than -1, since the lines before the bad number are already saved.
    if (failed) {
        m_prompt.warning(tr("Import neproběhl v pořádku!", "IDS_35"));
        return imported;
    }
    if (m_listing && !m_listing->isEmpty())
        m_listing->showModal();
    else
        m_prompt.message(tr("Import z čtečky proběhl v pořádku.", "IDS_38"));
    return imported;
}

} // namespace stock
