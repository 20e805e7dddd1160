#pragma once

#include "ui/kit/ListColumn.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPushButton;
class QWidget;

namespace core {
class Prompt;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
} // namespace ui::forms

namespace machines {

// The pieces the pages of the machine card's "Diag." tab are built of; the
// grids' titles are translated in the tab's context.
struct DiagnosticsPageParts
{
    static constexpr const char *context = "machines::MachineDiagnosticsTab";

    static QPushButton *button(const QString &name, const QString &caption, QWidget *parent);
    // A list the tab only reads: whole rows selected, no cell editors.
    static ui::forms::DatasetGrid *readOnlyList(core::data::Dataset &rows, const QString &name,
                                                const std::vector<ui::kit::ListColumn> &columns,
                                                core::Prompt &prompt, QWidget *parent);
    // Runs the operation showing its errors: the data layer's as the program
    // shows them, any other failure (a file that cannot be read) as a
    // warning. True when it ran through.
    static bool runShowingFailures(core::Prompt &prompt, const std::function<void()> &operation);
    // The lines in the shared log window, shown modally (it empties itself
    // when closed); without that window, one warning.
    static void showLog(core::AppContext &context, const QStringList &lines);
    // The navigator of a list the tab only reads.
    static ui::forms::DatasetNavigator *browsingNavigator(core::data::Dataset &rows,
                                                          core::Prompt &prompt, QWidget *parent);
};

} // namespace machines
