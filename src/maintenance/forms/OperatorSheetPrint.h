#pragma once

#include <QCoreApplication>
#include <QStringList>

class QWidget;

namespace core {
struct AppContext;
struct Screen;
} // namespace core
namespace core::modules {
class TDM;
}

namespace maintenance {

// "Plán preventivní údržby stroje" of the operator's routines: the year,
// issuer and date asked first, then the machines' sheets printed through the
// print services (a user's stored layout "UdrObsluha" when chosen); its
// designer and the reset of the stored layout.
class OperatorSheetPrint
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmCisTPMobsluha)

public:
    // The command the machine card opens by name. Its argument is a JSON
    // object: {"machines": [...], "nonStepped": bool} prints,
    // {"design": true} opens the designer, {"reset": true} restores the
    // built-in layout.
    static inline const QString formName = QStringLiteral("rUdrObsluha");
    static core::Screen screen(core::AppContext &context);

    // False when the picker was closed without OK or nothing can print.
    static bool print(core::AppContext &context, QWidget *owner, const QStringList &machines,
                      bool nonStepped);
    // The machines the machine register's filter shows (all of them without one).
    static QStringList filteredMachines(core::modules::TDM &dm);
};

} // namespace maintenance
