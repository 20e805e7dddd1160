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

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock::taking {

namespace {

const QString lineBreak = u"\n\r"_s;

struct Line
{
    QString code;
    QString location;
    QString quantity; // the rest of the line
};

double quantityOf(const QString &text)
{
    bool ok = false;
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
    return code.toCaseFolded() + u'\x1f' + location.toCaseFolded();
}

} // namespace

CountImport::CountImport(core::db::Connection &connection, core::Prompt &prompt,
                         core::log::VypisLog *listing)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_listing(listing)
{
}

bool CountImport::btnCteckaClick(const Settings &settings,
                                 const std::function<QString()> &chooseStore)
{
    const QString path = settings.path.trimmed();
    if (path.isEmpty()) {
        m_prompt.warning(tr("Nemáte vyplněnu cestu k souboru csv!"));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        m_prompt.warning(tr("Soubor ") + path + tr(" nenalezen!"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes) {
        m_prompt.warning(tr("Soubor csv je otevřen.") + lineBreak
                         + tr("Import neproběhl v pořádku!"));
        return false;
    }
    core::text::SemicolonReader reader(file.read(maxFileBytes));
    file.close();
    m_prompt.message(tr("Vyberte sklad, na který se má z čtečky importovat inv.stav."));
    const QString store = chooseStore ? chooseStore() : QString();
    if (store.isEmpty()) {
        m_prompt.warning(tr("Sklad musí být vybrán!"));
        return false;
    }

    // The file read and its quantities checked before anything is written.
    const qsizetype fixed = settings.locations ? 2 : 1;
    QList<Line> lines;
    QList<double> quantities;
    try {
        QStringList fields;
        bool header = true;
        while (reader.next(fields)) {
            if (header) {
                header = false;
                continue;
            }
            Line line;
            if (fields.size() > fixed) {
                line.code = fields.value(0);
                line.location = settings.locations ? fields.value(1) : QString();
                line.quantity = fields.mid(fixed).join(u';');
            }
            quantities.append(line.quantity.isEmpty() ? 0.0 : quantityOf(line.quantity));
            lines.append(line);
        }
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Import neproběhl v pořádku!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        return false;
    }

    using core::schema::keyCondition;
    const CountEvaluation evaluation(m_connection);
    QStringList log;
    try {
        core::db::SaveScope scope(m_connection);
        QList<CountedRow> rows = settings.locations
            ? evaluation.locationRows(settings.porInv, u"r.Sklad = ?"_s, {store})
            : evaluation.rows(settings.porInv, u"r.Sklad = ?"_s, {store});
        QHash<QString, qsizetype> byKey;
        for (qsizetype i = 0; i < rows.size(); ++i)
            byKey.insert(keyOf(rows[i].kodMat, rows[i].umisteni), i);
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
        QSet<qsizetype> touched;
        // Zeroing pass.
        for (const Line &line : std::as_const(lines)) {
            const auto row = byKey.constFind(keyOf(line.code, line.location));
            if (row == byKey.cend())
                continue;
            rows[*row].invStav = 0.0;
            touched.insert(*row);
        }
        if (m_addHook)
            m_addHook();
        // Per location the texts name the location and quote nothing.
        const auto quoted = [&settings](const QString &text) {
            return settings.locations ? text : u"\""_s + text + u"\""_s;
        };
        // Adding pass.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            const auto row = byKey.constFind(keyOf(line.code, line.location));
            if (row == byKey.cend()) {
                QString text = tr("NENAIMPORTOVÁNO! - Kód materiálu : ") + quoted(line.code)
                    + tr(" nenalezen na skladu : ") + quoted(store);
                if (settings.locations)
                    text += tr(" Umístění : ") + line.location;
                log.append(text);
                continue;
            }
            if (!known(line.code)) {
                log.append(tr("NENAIMPORTOVÁNO! - Kód materiálu : ") + quoted(line.code)
                           + tr(" nenalezen!"));
                continue;
            }
            if (settings.locations
                && m_connection
                        .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                                {store, line.location})
                        .toInt()
                    == 0) {
                log.append(tr("NENAIMPORTOVÁNO! - Umístění : ") + line.location
                           + tr(" nenalezeno!"));
                continue;
            }
            if (!line.quantity.isEmpty())
                rows[*row].invStav =
                    core::services::roundQuantity(rows[*row].invStav.value_or(0) + quantities[i]);
        }
        QList<CountedRow> changed;
        for (const qsizetype i : std::as_const(touched))
            changed.append(rows[i]);
        const CountEvaluation::Stamp stamp{settings.login, settings.now};
        if (settings.locations) {
            evaluation.writeLocations(changed, stamp);
        } else {
            CountEvaluation::Options options;
            options.writeCount = true;
            options.stamp = stamp;
            evaluation.write(changed, options);
        }
        scope.commit();
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Import neproběhl v pořádku!"));
        m_prompt.error(QString::fromUtf8(error.what()));
        return false;
    }
    if (log.isEmpty()) {
        m_prompt.message(tr("Import z čtečky proběhl v pořádku."));
        ReaderImport::offerDeletion(m_prompt, path, settings.deleteAtOnce);
    } else if (m_listing) {
        for (const QString &line : std::as_const(log))
            m_listing->append(line);
        m_listing->showModal();
    }
    return true;
}

} // namespace stock::taking
