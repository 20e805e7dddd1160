#include "handheld/maintenance/MaintenanceTextFind.h"
#include "handheld/maintenance/RemoteList.h"
#include "handheld/remote/RemoteDatabase.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::MaintenanceTextFind;
using Direction = handheld::shell::DirectionalFind::Direction;

namespace {

// Three records of a machine, oldest first; each holds its word in another field.
handheld::remote::RemoteRows records()
{
    const QStringList fields{u"Popis40"_s, u"DruhUdrzby"_s, u"TypOpr3"_s, u"Zapsal"_s,
                             u"Poznamka"_s};
    const QJsonArray rows{
        QJsonArray{u"Výměna čerpadla"_s, u"Oprava"_s, u"EL"_s, u"NOVAK"_s, u"Olej 50%"_s},
        QJsonArray{u"Mazání"_s, u"Preventivní"_s, u"MECH"_s, u"svoboda"_s, u"Ložisko *A*"_s},
        QJsonArray{u"Kontrola"_s, u"Oprava"_s, u"EL"_s, u"Novak"_s, QJsonValue()},
    };
    return handheld::remote::RemoteRows::fromJson(
        {{u"fields"_s, QJsonArray::fromStringList(fields)}, {u"rows"_s, rows}});
}

TEST(MaintenanceTextFindTest, TheWordIsFoundInAnyFieldWalkingFromWhereTheDirectionSays)
{
    handheld::remote::RemoteDatabase database;
    handheld::maintenance::RemoteList list(database);
    struct Case
    {
        QString text;
        int current;
        Direction direction;
        bool found;
        int row;
    };
    const QList<Case> cases{
        // The note, whatever the case of the accented letters.
        {u"LOŽISKO"_s, 2, Direction::FromFirst, true, 1},
        {u"čerpadla"_s, 2, Direction::FromLast, true, 0},
        // The author and a repair type are searched like the description.
        {u"SVOBODA"_s, 0, Direction::ForwardFromCurrent, true, 1},
        {u"el"_s, 0, Direction::ForwardFromCurrent, true, 2},
        // The current record itself is not tested: from the last forward, from
        // the first backward, nothing is left.
        {u"kontrola"_s, 2, Direction::ForwardFromCurrent, false, 2},
        {u"čerpadla"_s, 0, Direction::BackwardFromCurrent, false, 0},
        {u"oprava"_s, 2, Direction::BackwardFromCurrent, true, 0},
        // No wildcards: "*" and "%" are plain characters.
        {u"*A*"_s, 0, Direction::FromFirst, true, 1},
        {u"Ol*"_s, 2, Direction::FromFirst, false, 2},
        {u"50%"_s, 2, Direction::FromFirst, true, 0},
        {u"o%"_s, 0, Direction::FromFirst, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        list.setRows(records());
        list.setCurrent(c.current);
        const auto result = MaintenanceTextFind::find(list, c.text, c.direction);
        EXPECT_EQ(result.found, c.found);
        EXPECT_EQ(result.row, c.row);
    }
}

} // namespace
