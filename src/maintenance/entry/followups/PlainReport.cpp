/*
 * Writes one Hlaseni row through a cursor of its own, starting from the machine's row in Stroje.
 * The assignments run from general to specific: machine data, text, NewReportDefaults, time and
 * state, then the caller's values. An exception on the way cancels the open row, is shown to the
 * user and becomes the result 0.
 */
#include "maintenance/entry/followups/PlainReport.h"

#include "maintenance/entry/followups/NewReportDefaults.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "maintenance/entry/EntryRows.h"
#include "shell/TextServices.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

PlainReport::PlainReport(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

int PlainReport::create(const QString &machine, const QString &text, const QVariantMap &values)
{
    const QStringList copied{u"JineEvidCislo"_s, u"Nazev"_s,    u"BodOdstavky"_s,
                             u"NaklStredisko"_s, u"Umisteni"_s, u"JeNastroj"_s,
                             u"Utvar"_s,         u"Riziko"_s};
    // Declared outside the try block so that the handler can still reach the cursor and cancel a
    // half-filled row.
    std::unique_ptr<core::data::TableDataset> reports;
    try {
        auto found = m_modules.context().connection.select(
            u"SELECT "_s + copied.join(u", "_s) + u" FROM Stroje WHERE EvidCislo = ?"_s, {machine});
        if (!found->next()) {
            m_prompt.warning(tr("Nenašel se stroj evid.č. :") + machine);
            return 0;
        }
        reports = ownCursor(m_modules, u"Hlaseni"_s, u"byPorHlas"_s);
        reports->append();
        core::data::TableDataset &report = *reports;
        report[u"EvidCislo"_s] = machine;
        // The query selects its columns in the order of this list, so index i means the same field
        // on both sides.
        for (int i = 0; i < copied.size(); ++i)
            report[copied.at(i)] = found->value(i);
        report[u"Popis"_s] = text;
        report[u"ZkratkaHlas"_s] = shell::RemoveWS(text).left(30);
        NewReportDefaults::apply(m_modules.get<core::modules::TDM>(), report);
        report[u"Kdy"_s] = m_modules.context().now();
        report[u"Vyrizeno"_s] = false;
        report[u"Odsunuto"_s] = false;
        // These come last so that a caller can override anything set above, for example Vyrizeno
        // or Kdy.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            report[it.key()] = it.value();
        report.post();
        // The number is read from the row only after the post has succeeded.
        return report[u"PorHlas"_s].asInt();
    } catch (const std::exception &e) {
        if (reports && reports->isEditing())
            reports->cancel();
        const auto *db = dynamic_cast<const core::db::DbError *>(&e);
        m_prompt.message(tr("Chyba založení hlášení:")
                             + (db ? db->userText() : QString::fromUtf8(e.what())),
                         core::Prompt::Icon::None);
        return 0;
    }
}

} // namespace maintenance::entry::followups
