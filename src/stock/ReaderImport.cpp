/*
 * Imports a code reader's file into the lines of the document now open in TDMsklad. run() reads
 * the whole file, looks each code up in the place the settings choose, and appends and posts one
 * dataset line for each code it accepts. Codes it cannot find are collected in the listing while
 * the import goes on. finish() then either shows that listing or reports success and turns to
 * deleting the file.
 */
#include "stock/ReaderImport.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDMsklad.h"
#include "core/text/SemicolonReader.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

ReaderImport::ReaderImport(core::modules::TDMsklad &stock, core::Prompt &prompt,
                           core::log::VypisLog *listing)
    : m_stock(stock)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

int ReaderImport::run(const Settings &settings)
{
    // -1 means the file was not read at all, while 0 means it was read but no line was taken.
    const std::optional<QByteArray> content = readFile(m_prompt, settings.path.trimmed());
    if (!content)
        return -1;
    core::text::SemicolonReader reader(*content);

    core::data::TableDataset &lines = m_stock.fftSklDokR;
    core::db::Connection &connection = lines.connection();
    const QString store = m_stock.fftSklDokH[u"Sklad"_s].asString();
    // Each text goes with its own parameters below: this one takes the code and the store, the
    // other two the code alone.
    const QString byStore = u"SELECT Cena FROM SkladStav WHERE "_s
        + core::schema::keyCondition(u"SkladStav"_s, u"byKodMat"_s);
    // Only the first row is read later, so the price comes from the lowest CisSklad that holds the
    // material.
    const QString anyStore = u"SELECT Cena FROM SkladStav WHERE KodMat"_s
        + core::schema::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0)
        + u" = ? ORDER BY CisSklad"_s;
    const QString catalogue = u"SELECT KodMat FROM MatCis WHERE "_s
        + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s);
    // The lines take the numbers of their lines in the file.
    auto numbering = m_stock.ownRowNumbers();
    const core::data::ViewHold hold{&lines};
    int imported = 0;
    bool logged = false;
    QStringList fields;
    bool header = true;
    while (reader.next(fields)) {
        if (header) {
            header = false;
            continue;
        }
        const QString code = fields.value(0).trimmed();
        bool ok = false;
        const double quantity = fields.value(1).trimmed().replace(u',', u'.').toDouble(&ok);
        // An unreadable or empty quantity ends the import. Lines already posted stay and are
        // counted, and the file is kept because finish() is not reached.
        if (!ok) {
            m_prompt.warning(tr("Import neproběhl v pořádku!", "IDS_24"));
            return imported;
        }
        QSqlQuery price = settings.fromCatalogue ? connection.exec(catalogue, {code})
            : settings.anyStore                  ? connection.exec(anyStore, {code})
                                                 : connection.exec(byStore, {code, store});
        // In catalogue mode the query returns the code itself, and it must match exactly, case
        // included, even where the key's collation is more lenient.
        const bool found =
            price.next() && (!settings.fromCatalogue || price.value(0).toString() == code);
        if (code.isEmpty() || !found) {
            if (m_listing)
                m_listing->append(tr("Kód materiálu : ", "IDS_25") + code
                                  + tr(" nenalezen!", "IDS_22"));
            logged = true;
            continue;
        }
        // Por follows the file, so skipped lines leave gaps. The code is set before the quantity
        // and price because it may end the editing, after which no field may be written.
        lines.append();
        lines[u"Por"_s] = reader.lineNumber();
        lines[u"KodPol"_s] = code;
        if (!lines.isEditing())
            continue; // the material rule refused the code and said why
        lines[settings.quantityField] = quantity;
        // In catalogue mode the query's only column is the code, so there is no price to copy.
        if (!settings.fromCatalogue)
            lines[u"CenaMJ"_s] = price.value(0);
        if (!settings.location.isEmpty())
            lines[u"Umisteni"_s] = settings.location;
        lines.post();
        ++imported;
    }
    finish(settings, logged);
    return imported;
}

std::optional<QByteArray> ReaderImport::readFile(core::Prompt &prompt, const QString &path)
{
    if (path.isEmpty()) {
        prompt.warning(tr("Nemáte vyplněnu cestu k souboru csv!", "IDS_20"));
        return std::nullopt;
    }
    if (!QFileInfo::exists(path)) {
        prompt.warning(tr("Soubor ", "IDS_21") + path + tr(" nenalezen!", "IDS_22"));
        return std::nullopt;
    }
    QFile file(path);
    // The size is checked before the content is read, so a file over the limit does not get into
    // memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) {
        prompt.warning(tr("Soubor csv je otevřen.", "IDS_23") + lineBreak
                       + tr("Import neproběhl v pořádku!", "IDS_24"));
        return std::nullopt;
    }
    return file.readAll();
}

void ReaderImport::finish(const Settings &settings, bool logged)
{
    // With codes missing the file is not offered for deletion, so it can be corrected and used
    // again. A code refused by the material rule does not count as missing here.
    if (logged) {
        if (m_listing)
            m_listing->showModal();
        return;
    }
    m_prompt.message(tr("Import z čtečky proběhl v pořádku.", "IDS_29"));
    offerDeletion(m_prompt, settings.path.trimmed(), settings.deleteAtOnce);
}

void ReaderImport::offerDeletion(core::Prompt &prompt, const QString &path, bool atOnce)
{
    // atOnce is tested first, so the question is not shown when deletion was set up beforehand.
    if (!atOnce && !prompt.confirm(tr("Chcete vymazat soubor ", "IDS_31") + path + u" ?"_s))
        return;
    if (!QFile::remove(path))
        prompt.warning(tr("Soubor se nepodařilo smazat! Smažte ručně", "IDS_30"));
}

} // namespace stock
