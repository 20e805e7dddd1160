/*
 * Turns a database error code into a message through Qt's translation lookup, done anew at each
 * call, so the text follows the translators installed at that moment.
 */
#include "core/db/TextChybyDB.h"

#include <QCoreApplication>

namespace core::db {

// Context, source text and the IDS_ mark together form the key of a translation. Changing one of
// them here without the translation files loses the match, and the Czech source text is shown
// instead.
QString TextChybyDB(int code)
{
    // Texts of the main window's translation context.
    switch (code) {
    case ErrorCode::DuplicateKey:
        return QCoreApplication::translate(
            "TfrmMain", "Duplicitní hodnota v klíčové položce tabulky !", "IDS_0");
    case ErrorCode::RequiredMissing:
        return QCoreApplication::translate("TfrmMain", "Není naplněna vyžadovaná položka tabulky !",
                                           "IDS_1");
    case ErrorCode::RecordLocked:
        return QCoreApplication::translate("TfrmMain", "Záznam blokován jiným uživatelem !",
                                           "IDS_4");
    case ErrorCode::TableLocked:
        return QCoreApplication::translate("TfrmMain", "Soubor je blokován jiným uživatelem !",
                                           "IDS_6");
    case ErrorCode::TransactionActive:
        return QCoreApplication::translate("TfrmMain", "Aktivní transakce blokuje provedení akce !",
                                           "IDS_7");
    case ErrorCode::LockFailed:
        return QCoreApplication::translate("TfrmMain", "Chyba při pokusu o zamknutí záznamu !",
                                           "IDS_8");
    // A null QString, for which isEmpty() is true.
    default: return {};
    }
}

} // namespace core::db
