#include "statistics/forms/StatisticsScreens.h"

#include "core/app/ScreenRegistry.h"
#include "shell/Shell.h"
#include "statistics/forms/TfrmGrafPomerOprav.h"
#include "statistics/forms/TfrmGrafPrac.h"
#include "statistics/forms/TfrmGrafSeriz.h"
#include "statistics/forms/TfrmGrafyOstel.h"
#include "statistics/forms/TfrmMTBF.h"
#include "statistics/forms/TfrmMTBFnapln.h"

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
    shell.screens.add({u"TfrmGrafPomerOprav"_s,
                       core::ScreenKind::Dialog,
                       u"Pomroprav1"_s,
                       [&context](const core::ScreenCall &call) -> QWidget * {
                           return new TfrmGrafPomerOprav(context, call.owner);
                       },
                       {}});
    // Both worker items open the same screen.
    for (const QString &item : {u"Statistikypracovnkadrby1"_s, u"Statistikypracovnkadrby2"_s})
        shell.screens.add(
            {item == u"Statistikypracovnkadrby1" ? u"TfrmGrafPrac"_s : u"TfrmGrafPracGraf"_s,
             core::ScreenKind::Dialog,
             item,
             [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                 return new TfrmGrafPrac(context, shell, call.owner);
             },
             {}});
    shell.screens.add(
        {u"TfrmGrafSeriz"_s,
         core::ScreenKind::Dialog,
         u"Statistikaprceseizova1"_s,
         [&context](const core::ScreenCall &call) -> QWidget * {
             return new TfrmGrafSeriz(context, call.owner);
         },
         {},
         [&context](const core::ScreenCall &) { return TfrmGrafSeriz::mayOpen(context); }});
}

} // namespace statistics
