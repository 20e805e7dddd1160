#include "core/messaging/RegisteredClientList.h"
#include "failures/actions/RepairEditMarker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using failures::actions::RepairEditMarker;

namespace {

// Who else edits report 12's repair, as this copy (user 1 on "PROVOZ") reads
// the registered clients.
TEST(RepairEditMarker, OnlyOtherKnownUsersOfThisDatabaseEditingThisReportAreNamed)
{
    const QHash<int, QString> users{{1, u"Jana Malá"_s}, {2, u"Petr Novák"_s}};
    struct Case
    {
        const char *name;
        QString description;
        QStringList lines;
    };
    const Case cases[] = {
        {"another user on the report",
         u"2/provoz[10.0.0.2]UpravaOpravy12=9:05:10"_s,
         {u"Od 9:05:10  Petr Novák [2] upravuje tuto opravu!"_s}},
        {"the logged user himself", u"1/PROVOZ[10.0.0.1]UpravaOpravy12=9:05:10"_s, {}},
        {"another database", u"2/ZKOUSKA[10.0.0.2]UpravaOpravy12=9:05:10"_s, {}},
        {"an unknown user", u"7/PROVOZ[10.0.0.7]UpravaOpravy12=9:05:10"_s, {}},
        {"another report", u"2/PROVOZ[10.0.0.2]UpravaOpravy121=9:05:10"_s, {}},
        {"no marker", u"2/PROVOZ[10.0.0.2]"_s, {}},
        {"a stock document", u"2/PROVOZ[10.0.0.2]SKLAD9:05:10"_s, {}},
        {"no user code", u"Handova/PROVOZ[10.0.0.2]UpravaOpravy12=9:05:10"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        core::messaging::RegisteredClientList clients;
        clients.append({1, c.description, true});
        EXPECT_EQ(RepairEditMarker::othersEditing(clients, u"PROVOZ"_s, 1, 12, users), c.lines);
    }
}

} // namespace
