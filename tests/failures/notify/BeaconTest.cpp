/*
 * Switches a beacon on and off against a local HTTP test server and checks what arrived there. A
 * test changes reports straight in the database, calls the notifications from the fixture, then
 * reads the request files the server stored under the test's mark. Errors are checked through the
 * recorded prompt boxes.
 */
#include "NotifyFixture.h"

#include "failures/notify/ReportNotifications.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class BeaconTest : public notifytest::NotifyTest
{
protected:
    BeaconTest()
        : NotifyTest(Http)
    {
    }

    // The request lines the beacon got, in order.
    QStringList requests()
    {
        QStringList result;
        // The mark is also the first label of the beacon's host name, so the folder holds the
        // requests of this test alone. Without a request the folder may be missing and the list is
        // empty.
        const QDir folder(httpTest->store + u'/' + mark);
        for (const QString &name : folder.entryList({u"*.req"_s}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                result << QString::fromUtf8(file.readLine()).trimmed();
        }
        return result;
    }
};

TEST_P(BeaconTest, OnAtASaveOffOnlyWhenTheLastOpenPagerReportIsResolved)
{
    insertRow(u"TypHlas"_s, {{u"Typ"_s, u"INFO"_s}, {u"Pager"_s, false}});
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"TypHlas"_s, u"POR"_s}});
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"TypHlas"_s, u"INFO"_s}});
    notify().switchBeaconOn();
    EXPECT_EQ(requests(), QStringList{u"GET /set.xml?type=s&id=1"_s});

    // Another new report of a pager type keeps it on.
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ? WHERE PorHlas = ?"_s, {true, reportNumber});
    // The fixture's own POR report is now resolved, but the POR report inserted above is still
    // open, so no request goes out and the count stays at 1.
    notify().switchBeaconOffUnlessOpen();
    EXPECT_EQ(requests().size(), 1);
    // Postponed or taken over counts as no longer new; a type without the pager flag never counts.
    db().exec(u"UPDATE Hlaseni SET Odsunuto = ? WHERE TypHlas = 'POR'"_s, {true});
    notify().switchBeaconOffUnlessOpen();
    EXPECT_EQ(requests(),
              (QStringList{u"GET /set.xml?type=s&id=1"_s, u"GET /set.xml?type=r&id=1"_s}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(BeaconTest, AFailingBeaconShowsItsBoxAndStopsNothing)
{
    // The folder must exist before the answer file can be written, as no request has come yet.
    QDir().mkpath(httpTest->store + u'/' + mark);
    QFile answer(httpTest->store + u'/' + mark + u"/answer"_s);
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.write("503\nbusy");
    answer.close();
    notify().switchBeaconOn();
    const QString url =
        u"http://%1.localhost:%2/set.xml?type=s&id=1"_s.arg(mark).arg(httpTest->httpPort);
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Chyba při aktivaci majáku!\n\r"_s + url + u"\n\rHTTP 503"_s});
    EXPECT_EQ(prompt.shown().last().icon, core::Prompt::Icon::Warning);

    // An installation without a beacon sends nothing; a host that is no host neither.
    prompt.clear();
    registry->remove(u"Notifications/BeaconHost"_s);
    createNotifications();
    notify().switchBeaconOn();
    notify().switchBeaconOffUnlessOpen();
    EXPECT_TRUE(prompt.texts().isEmpty());
    registry->setValue(u"Notifications/BeaconHost"_s, u"localhost/x?y"_s);
    createNotifications();
    notify().switchBeaconOn();
    EXPECT_EQ(prompt.texts().size(), 1);
    // The one request is the first call's: a 503 answer is stored as a request too.
    EXPECT_EQ(requests().size(), 1);
}

VELMARIS_INSTANTIATE_BACKENDS(BeaconTest);

} // namespace
