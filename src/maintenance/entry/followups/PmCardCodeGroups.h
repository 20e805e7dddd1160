#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace maintenance::entry::followups {

// The PM card's four code groups: the way of repair, the failed part, the
// damage and the cause. Each is a list of checks stored in its field as the
// checked items' indices (EwoSelections::codeText); the last three end in an
// "other" item whose text goes into a field of its own.
class PmCardCodeGroups
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::PmCardPage)

public:
    struct Group
    {
        QString field;   // PMcard's column
        QString control; // the group's name on the page (the checks name it)
        QString caption;
        QStringList items;  // in display order; the stored indices count from 0
        QString otherField; // the text of the last item, empty when none
        int columns = 1;
    };

    static std::vector<Group> all();
};

} // namespace maintenance::entry::followups
