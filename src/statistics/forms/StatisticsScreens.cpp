#include "statistics/forms/StatisticsScreens.h"

#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"
#include "statistics/forms/TfrmGrafyOstel.h"
#include "statistics/forms/TfrmMTBF.h"
#include "statistics/forms/TfrmMTBFnapln.h"
#include "statistics/forms/TfrmManazPrehled.h"
#include "statistics/forms/TfrmTopTen.h"

using namespace Qt::StringLiterals;

namespace statistics {

void registerStatisticsScreens(shell::Shell &shell, core::AppContext &context)
{
    shell.screens.add({u"TfrmMTBF"_s,
                       core::ScreenKind::Dialog,
                       u"MTBF1"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmMTBF(context, shell, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmGrafyOstel"_s,
                       core::ScreenKind::Dialog,
                       u"GrafyOstel1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmGrafyOstel(context, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmMTBFnapln"_s,
                       core::ScreenKind::Dialog,
                       u"NaplnnidispasuMTBF1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmMTBFnapln(context, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmManazPrehled"_s,
                       core::ScreenKind::EntityRegister,
                       u"ManazerskyPrehled"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmManazPrehled(context, shell, call.owner);
                       },
                       {}});
    shell.screens.add({u"TfrmTopTen"_s,
                       core::ScreenKind::EntityRegister,
                       u"TopTen1"_s,
                       [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmTopTen(context, shell, call.owner);
                       },
                       {}});
}

} // namespace statistics
