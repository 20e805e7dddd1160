#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace shell {
class Shell;
}

namespace reporting {

// The language switch's number of Czech: some prints exist in Czech only.
inline constexpr int czechLanguage = 1;

// The print commands of "Tisky/grafy" over the registers' lists: the lists
// of performed maintenance ("Údržby"), the worker, profession and material
// statistics ("Statistika") and the machine lists ("Stroje"), with the
// own-layout entries of their menus.
void registerReportCommands(shell::Shell &shell, core::AppContext &context);

// "Výkaz práce" of one worker (a personal number; 0 for nobody), as the
// shop-floor panels and the register of worker rows open it; the register's
// quick period, when it has one, is the print's without the dialog.
void printWorkReport(core::AppContext &context, quint32 worker,
                     const std::optional<std::pair<QDate, QDate>> &days = std::nullopt);

// "Číselník materiálu" of the catalogue list's rows as it shows them, its
// filter's text on the "Filtr :" line.
void printMaterialCatalogue(core::AppContext &context, core::data::Dataset &rows,
                            const QString &filter);

// The card of one worker (a personal number), as the workers register prints
// it for its current worker.
void printWorkerCard(core::AppContext &context, quint32 worker);

} // namespace reporting
