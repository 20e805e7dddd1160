#pragma once

#include <QString>

namespace core {
struct AppContext;
}
namespace core::services {
class DesktopOpener;
}

namespace purchasing {

// "Průvodka k odvozu zařízení do opravy" and "Průvodka k převzetí zařízení z
// opravy" of an order: printed through the program's prints in their own
// layouts ("PruvOUT", "PruvIN"); saved to a file, the note takes its fixed
// name in the user's print folder (UisParam.PrintToFilePath, else the
// documents folder) and is opened after printing. A print to the screen or
// the printer leaves no file to open.
class TransportNotePrint
{
public:
    TransportNotePrint(core::AppContext &context, core::services::DesktopOpener &opener);

    // False when there is no such order, it has no rows, or nothing prints.
    bool print(qint64 order, bool toRepair);
    // The file a note saved to a file goes to.
    QString file(bool toRepair) const;

private:
    core::AppContext &m_context;
    core::services::DesktopOpener &m_opener;
};

} // namespace purchasing
