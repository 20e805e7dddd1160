/*
 * Turns keys typed into a field into booked material rows. prepare() drops a row still in edit,
 * keyReleased() passes the text to stock::ScannerInput once the ending key comes, and
 * deleteZeroQuantity() clears out rows left at zero. These three work on the one shared dataset
 * fftUdrzbyMat, while settings() only reads the database and its result is handed back in by the
 * caller.
 */
#include "maintenance/entry/material/ReaderMaterialInput.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "stock/ScannerInput.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

ReaderMaterialInput::ReaderMaterialInput(core::data::DataModules &modules)
    : m_modules(modules)
{
}

ReaderMaterialInput::Settings ReaderMaterialInput::settings() const
{
    auto row = m_modules.context().connection.select(
        u"SELECT JeSnimacEnter, JeZmKlav FROM UisParam WHERE KodUIS = ?"_s,
        {m_modules.get<core::modules::TDM>().loggedUserCode()});
    // A user without a UisParam row gets the defaults, both false.
    if (!row->next())
        return {};
    return {row->value(0).toBool(), row->value(1).toBool()};
}

void ReaderMaterialInput::prepare()
{
    core::data::TableDataset &lines = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    if (lines.isActive() && lines.isEditing())
        lines.cancel();
}

bool ReaderMaterialInput::keyReleased(int key, const QString &text, const Settings &settings)
{
    if (!stock::ScannerInput::ends(key, settings.endedByEnter))
        return false;
    core::data::TableDataset &lines = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    return stock::ScannerInput(lines, u"Mnozstvi"_s, u"KodMat"_s).scan(text);
}

int ReaderMaterialInput::deleteZeroQuantity()
{
    core::data::TableDataset &lines = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    if (!lines.isActive() || lines.isEmpty())
        return 0;
    // A row still in edit is stored first, so a quantity just changed to 0 is counted too.
    if (lines.isEditing())
        lines.post();
    int deleted = 0;
    // If a delete throws, commit() is not reached: the deletes are undone and the cursor is reread
    // to match.
    core::db::SaveScope scope(m_modules.context().connection, core::data::rereadCursors({&lines}));
    // The loop relies on remove() leaving the cursor on the following row, so only a kept row
    // calls next(). Quantities 0, 0, 5 delete two rows and return 2.
    for (lines.first(); !lines.eof();) {
        if (lines[u"Mnozstvi"_s].asFloat() == 0) {
            lines.remove();
            ++deleted;
        } else {
            lines.next();
        }
    }
    scope.commit();
    return deleted;
}

} // namespace maintenance::entry
