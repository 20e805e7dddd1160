#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace reporting {
class Report;
}

namespace machines {

// Prints the rows of a tool-shop list as it stands (filter and order), with
// the texts of named elements; an element of hiddenWhenEmpty does not show
// while its text is empty. The texts go from the report once it is done.
void printToolList(core::AppContext &context, reporting::Report &report, core::data::Dataset &rows,
                   const QMap<QString, QString> &texts, const QStringList &hiddenWhenEmpty = {});

} // namespace machines
