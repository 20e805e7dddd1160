#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace core::data {
class Dataset;
}

namespace machines {

// How the header of the machine register shows a machine: a tool card or a
// machine card, and the bevel colour of its state (a stop outranks a warning).
struct MachineHeader
{
    Q_DECLARE_TR_FUNCTIONS(TfrmStroje)

public:
    static inline const QColor warning{255, 164, 72};
    static inline const QColor stop{255, 0, 0};
    static inline const QColor normal{0, 0, 0};
    // The machine number in the list: orange for a warning, red for a stop.
    static inline const QColor listWarning{255, 128, 64};

    // The colour of the number in the list; invalid for the list's own.
    static QColor numberColour(bool warning, bool stopped)
    {
        return stopped ? stop : warning ? listWarning : QColor();
    }

    QString caption;
    QColor bevel = normal;
    bool warned = false;
    bool stopped = false;
    bool outOfService = false;

    // The look of the machine the dataset stands on (JeNastroj, JeVystraha,
    // JeStop, JeMimoProvoz).
    static MachineHeader of(const core::data::Dataset &machine);

    // Whether the warranty of the machine (its end in Date01) ends within 30
    // days of today or has ended, unless Bool01 marks it as dealt with.
    static bool warrantyEnding(const core::data::Dataset &machine, const QDate &today);
};

} // namespace machines
