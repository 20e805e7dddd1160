// A device that writes a report itself, past its screens: each write is held
// to the action it performs, and nothing of a refused one is written.
#include "ReportSaveFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using handheldtest::errorOf;

// Builds the message a device sends to update one report. Fields come as a list of pairs, so a
// test decides exactly which columns are named, and leaving one out differs from sending it as
// false.
QJsonObject reportUpdate(const QJsonValue &porHlas,
                         const QList<std::pair<QString, QJsonValue>> &values)
{
    QJsonArray fields;
    for (const auto &[name, value] : values)
        fields.append(QJsonObject{{u"name"_s, name}, {u"value"_s, value}});
    return {{u"op"_s, u"update"_s},
            {u"table"_s, u"Hlaseni"_s},
            {u"key"_s, u"PorHlas"_s},
            {u"fields"_s, fields},
            {u"keyValues"_s, QJsonObject{{u"PorHlas"_s, porHlas}}}};
}

// These tests call write(), query() and call() on the device directly, so no check made by the
// screens or the save and action classes stands between them and the service.
class ReportWriteRulesTest : public maintenancetest::ReportSaveFixture
{
protected:
    // Small limits, so that a few inserts reach them: three items for a report and 1,048,576 bytes
    // for a user's day.
    static constexpr int reportItems = 3;
    static constexpr qint64 dayBytes = 1024 * 1024;
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxReportItems"_s, reportItems}, {u"MaxReportBytesPerUserDay"_s, dayBytes}};
    }
    // Inserts on the server's side, past the rules under test. The description is the journal text
    // that later writes must extend.
    int add(bool resolved)
    {
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                  {u"A1"_s, u"Stroj A1"_s, u"POR"_s, u"Novak"_s,
                   QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)), journal, resolved});
        return db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    }
    // Joins the columns a postponement or return may change into one text, so a single comparison
    // before and after shows that a refused write left them alone.
    QString row(int porHlas)
    {
        QSqlQuery q = db().exec(u"SELECT Popis, Odsunuto, Vyrizeno, JeVraceno, KdoVyr FROM Hlaseni "
                                "WHERE PorHlas = ?"_s,
                                {porHlas});
        q.next();
        return QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString()}
            .join(u'|');
    }
    const QString journal = u"Teče olej"_s;
};

TEST_P(ReportWriteRulesTest, AWriteIsHeldToTheActionItPerforms)
{
    const int pending = add(false);
    const int resolved = add(true);
    // Starts with the stored journal, which makes it an addition; the refused replacement in the
    // first case does not.
    const QString appended = journal + u"\r\n\r\n--- odsunuto\r\n"_s;
    struct Case
    {
        const char *what;
        int porHlas;
        QList<std::pair<QString, QJsonValue>> values;
    };
    // Each case strays from a permitted write in one respect, so an acceptance points to the rule
    // that is not kept. The return case differs from the one accepted in the next test by the
    // session: this one logged in without the return right.
    const QList<Case> refused{
        {"a postponement that replaces the journal",
         pending,
         {{u"Odsunuto"_s, true}, {u"KdoVyr"_s, u"Novak"_s}, {u"Popis"_s, u"Nic se nestalo"_s}}},
        {"a postponement that reopens a resolved report",
         resolved,
         {{u"Odsunuto"_s, true},
          {u"Vyrizeno"_s, false},
          {u"KdoVyr"_s, u"Novak"_s},
          {u"Popis"_s, appended}}},
        {"a postponement that clears its flag",
         pending,
         {{u"Odsunuto"_s, false}, {u"KdoVyr"_s, u"Novak"_s}, {u"Popis"_s, appended}}},
        {"a journal written without an action", pending, {{u"Popis"_s, appended}}},
        {"a return without the return right",
         resolved,
         {{u"Odsunuto"_s, true},
          {u"Vyrizeno"_s, false},
          {u"JeVraceno"_s, true},
          {u"KdoVyr"_s, u"Novak"_s},
          {u"Popis"_s, appended}}},
        {"a postponement under another name",
         pending,
         {{u"Odsunuto"_s, true}, {u"KdoVyr"_s, u"Admin"_s}, {u"Popis"_s, appended}}},
    };
    // The refused writes run before the accepted one, which changes the pending report they are
    // measured on. errorOf() gives an empty text when nothing was thrown.
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        const QString before = row(c.porHlas);
        EXPECT_FALSE(errorOf([&] { device->write(reportUpdate(c.porHlas, c.values)); }).isEmpty());
        EXPECT_EQ(row(c.porHlas), before);
    }
    // The postponement itself, adding to the journal, is his to do.
    EXPECT_TRUE(errorOf([&] {
                    device->write(reportUpdate(pending,
                                               {{u"Odsunuto"_s, true},
                                                {u"Vyrizeno"_s, false},
                                                {u"KdoVyr"_s, u"Novak"_s},
                                                {u"Popis"_s, appended}}));
                }).isEmpty());
    EXPECT_EQ(db().scalar(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s, {pending}).toString(),
              appended);
    EXPECT_TRUE(
        db().scalar(u"SELECT Odsunuto FROM Hlaseni WHERE PorHlas = ?"_s, {pending}).toBool());
}

TEST_P(ReportWriteRulesTest, AReturnNeedsTheRightAndMarksTheReportReturned)
{
    db().exec(u"UPDATE Uis SET VratitHlas = ? WHERE KODUIS = 1"_s, {true});
    // The right is set before this login; the fixture's own device logged in earlier, without it.
    const auto returning = loggedIn(u"Novak"_s, u"Heslo1"_s);
    const int resolved = add(true);
    const QString appended = journal + u"\r\n--- vráceno\r\n"_s;
    // Just JeVraceno varies between the calls, so the different outcomes can be put down to that
    // flag.
    const auto returnOf = [&](bool jeVraceno) {
        return reportUpdate(resolved,
                            {{u"Odsunuto"_s, true},
                             {u"Vyrizeno"_s, false},
                             {u"JeVraceno"_s, jeVraceno},
                             {u"KdoVyr"_s, u"Novak"_s},
                             {u"Popis"_s, appended}});
    };
    // Without the mark the same fields would turn a resolved report into a pending one with no
    // trace of the return, so the write must be refused and the row stay as it was.
    const QString before = row(resolved);
    EXPECT_FALSE(errorOf([&] { returning->write(returnOf(false)); }).isEmpty());
    EXPECT_EQ(row(resolved), before);
    EXPECT_TRUE(errorOf([&] { returning->write(returnOf(true)); }).isEmpty());
    EXPECT_TRUE(
        db().scalar(u"SELECT JeVraceno FROM Hlaseni WHERE PorHlas = ?"_s, {resolved}).toBool());
    // Returned, it is pending: a second return finds no resolved report.
    EXPECT_FALSE(errorOf([&] { returning->write(returnOf(true)); }).isEmpty());
}

// The insert counterpart of reportUpdate(). It carries no keyValues, because the report's number
// does not exist yet; a test finds the new row by the highest PorHlas.
QJsonObject newReport(const QList<std::pair<QString, QJsonValue>> &values)
{
    QJsonArray fields;
    for (const auto &[name, value] : values)
        fields.append(QJsonObject{{u"name"_s, name}, {u"value"_s, value}});
    return {{u"op"_s, u"insert"_s},
            {u"table"_s, u"Hlaseni"_s},
            {u"key"_s, u"PorHlas"_s},
            {u"fields"_s, fields}};
}

TEST_P(ReportWriteRulesTest, ANewReportCarriesItsAuthorAndTheMachinesSafetyOfficer)
{
    // 17 differs both from the seeded 12 and from the 99 the device sends below, so the final
    // check tells which source the stored value came from.
    db().exec(u"UPDATE Stroje SET ZodOsobaSafety = ? WHERE EvidCislo = ?"_s, {17, u"A1"_s});
    const int before = count(u"Hlaseni"_s);
    // First no author at all, then another user's name. An empty QString here means that the Kdo
    // field is left out, not that it is sent empty.
    for (const QString &kdo : {QString(), u"Admin"_s}) {
        QList<std::pair<QString, QJsonValue>> values{{u"EvidCislo"_s, u"A1"_s},
                                                     {u"Popis"_s, u"x"_s}};
        if (!kdo.isEmpty())
            values.append({u"Kdo"_s, kdo});
        EXPECT_FALSE(errorOf([&] { device->write(newReport(values)); }).isEmpty())
            << kdo.toStdString();
    }
    // A text longer than any report's is refused whole.
    EXPECT_FALSE(errorOf([&] {
                     device->write(newReport({{u"EvidCislo"_s, u"A1"_s},
                                              {u"Kdo"_s, u"Novak"_s},
                                              {u"Popis"_s, QString(40000, u'x')}}));
                 }).isEmpty());
    EXPECT_EQ(count(u"Hlaseni"_s), before);
    // The foreign safety officer does not cause a refusal: the report is accepted and the
    // machine's own value replaces the 99.
    device->write(newReport({{u"EvidCislo"_s, u"A1"_s},
                             {u"Kdo"_s, u"Novak"_s},
                             {u"Popis"_s, u"x"_s},
                             {u"ZodOsobaSafety"_s, 99}}));
    EXPECT_EQ(db().scalar(u"SELECT ZodOsobaSafety FROM Hlaseni WHERE PorHlas = "
                          "(SELECT MAX(PorHlas) FROM Hlaseni)"_s)
                  .toInt(),
              17);
}

TEST_P(ReportWriteRulesTest, ANewReportsResponsiblePersonIsTheMachinesOrOneHeMayPick)
{
    // Novak is worker 101 and may pick worker 13; the machine's own is 11.
    handheldtest::makeTables(db(), {u"PracRights"_s});
    db().exec(u"INSERT INTO PracRights (OsobniCislo, KODUIS) VALUES (13, 1), (14, 2)"_s);
    struct Case
    {
        bool filter;
        QJsonValue worker;
        bool accepted;
    };
    // With the filter off even the unrelated 55 passes. With it on, the accepted ones are the
    // machine's worker 11, the author 101, the permitted 13 and 0 for nobody; 14 is granted to
    // user 2 and 55 to no one, so both are refused.
    const QList<Case> cases{
        {false, 55, true}, {true, 11, true},  {true, 101, true}, {true, 13, true},
        {true, 0, true},   {true, 14, false}, {true, 55, false},
    };
    for (const Case &c : cases) {
        // Switched while the device stays logged in, so the service has to heed the present value
        // at each write.
        db().exec(u"UPDATE Param SET JeFiltrPrac = ?"_s, {c.filter});
        const int before = count(u"Hlaseni"_s);
        const QString error = errorOf([&] {
            device->write(newReport({{u"EvidCislo"_s, u"A1"_s},
                                     {u"Kdo"_s, u"Novak"_s},
                                     {u"Popis"_s, u"x"_s},
                                     {u"ZodOsobaStroj"_s, c.worker}}));
        });
        // A QJsonValue has no stream output of its own; as JSON the label reads like [true, 14]
        // and names the failing case.
        const auto label = QJsonDocument(QJsonArray{c.filter, c.worker}).toJson().toStdString();
        EXPECT_EQ(error.isEmpty(), c.accepted) << label << error.toStdString();
        // Counting rows as well as errors catches a report that was refused but still written.
        EXPECT_EQ(count(u"Hlaseni"_s), before + (c.accepted ? 1 : 0)) << label;
    }
}

TEST_P(ReportWriteRulesTest, AMachinesFlagsAreOnlySetAndItsKeyIsATextOrANumber)
{
    // The flag starts as set, so the first write tries to clear it, which a device may not do.
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = ?"_s, {true, u"A1"_s});
    db().exec(u"INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)"_s, {u"true"_s, u"Mimo"_s});
    // The key is passed as a raw JSON value and not as text, because its JSON type is what the
    // later calls put to the test.
    const auto flags = [](const QJsonValue &machine, bool jeStop) {
        return QJsonObject{
            {u"op"_s, u"update"_s},
            {u"table"_s, u"Stroje"_s},
            {u"key"_s, u"EvidCislo"_s},
            {u"fields"_s, QJsonArray{QJsonObject{{u"name"_s, u"JeStop"_s}, {u"value"_s, jeStop}}}},
            {u"keyValues"_s, QJsonObject{{u"EvidCislo"_s, machine}}}};
    };
    EXPECT_FALSE(errorOf([&] { device->write(flags(u"A1"_s, false)); }).isEmpty());
    EXPECT_TRUE(
        db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = ?"_s, {u"A1"_s}).toBool());
    // A machine numbered "true" lies outside his filter; a Boolean key does not pass for it.
    for (const QJsonValue &key : {QJsonValue(true), QJsonValue(QJsonObject{}), QJsonValue()})
        EXPECT_FALSE(errorOf([&] { device->write(flags(key, true)); }).isEmpty());
    // Had the Boolean key been turned into the text "true", it would have matched this machine and
    // set its flag.
    EXPECT_FALSE(
        db().scalar(u"SELECT JeStop FROM Stroje WHERE EvidCislo = ?"_s, {u"true"_s}).toBool());
}

TEST_P(ReportWriteRulesTest, OnlyAnEventThisDeviceCommittedIsNotifiedInTheReportsOwnWords)
{
    const int pending = add(false);
    // Both events have an active rule with a recipient, so a missing mail cannot be explained by
    // nobody being subscribed.
    for (const QString &event : {u"PrevzetiHlas"_s, u"ZmenaTypResHlas"_s})
        addRule(u"EvidCislo = 'A1'"_s,
                {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"mistr@example.com"_s}}, {}, event);
    // Sends a subject and body of the caller's own choosing along with the event; the mail must
    // show none of them.
    const auto notify = [&](const QString &event) {
        return errorOf([&] {
            device->call(u"reportNotify"_s,
                         {{u"event"_s, event},
                          {u"porHlas"_s, pending},
                          {u"body"_s, u"Klikněte sem"_s},
                          {u"subjectLong"_s, u"Výhra"_s},
                          {u"subjectShort"_s, u"Výhra"_s}});
        });
    };
    // Nothing was taken over or postponed: nothing is sent.
    for (const QString &event : {u"PrevzetiHlas"_s, u"ZmenaTypResHlas"_s})
        EXPECT_FALSE(notify(event).isEmpty()) << event.toStdString();
    EXPECT_EQ(count(u"Mail"_s), 0);

    // The postponement commits one event, the change of resolution type. It allows one
    // notification of that event and none for a take-over, which is why the event is tried again
    // after its first success.
    device->write(reportUpdate(pending,
                               {{u"Odsunuto"_s, true},
                                {u"KdoVyr"_s, u"Novak"_s},
                                {u"Popis"_s, QString(journal + u" odsunuto"_s)}}));
    EXPECT_FALSE(notify(u"PrevzetiHlas"_s).isEmpty());
    EXPECT_TRUE(notify(u"ZmenaTypResHlas"_s).isEmpty());
    EXPECT_FALSE(notify(u"ZmenaTypResHlas"_s).isEmpty()); // once
    EXPECT_EQ(count(u"Mail"_s), 1);
    // The text is built from the report: the subject names the event and the body opens with the
    // report's number, for report 7 with "QVX č.hlášení 7".
    QSqlQuery mail = db().exec(u"SELECT Subject, Body FROM Mail"_s);
    ASSERT_TRUE(mail.next());
    EXPECT_TRUE(mail.value(0).toString().contains(u"ZMĚNA TYPU ŘEŠENÍ"_s))
        << mail.value(0).toString().toStdString();
    EXPECT_TRUE(mail.value(1).toString().startsWith(u"QVX č.hlášení %1"_s.arg(pending)))
        << mail.value(1).toString().toStdString();
    EXPECT_FALSE(mail.value(1).toString().contains(u"Klikněte"_s));
}

TEST_P(ReportWriteRulesTest, AReportDocumentIsAFileNameInTheReportsFolder)
{
    const int porHlas = add(false);
    // The report's folder in the documents folder.
    const QString folder = db().scalar(u"SELECT DocPath FROM Param"_s).toString()
        + u"\\HLAS\\HLAS_%1\\"_s.arg(porHlas);
    // Name and path are separate arguments, so a harmless name can be paired with a path that
    // leads elsewhere.
    const auto document = [&](const QString &name, const QString &path) {
        return QJsonObject{
            {u"op"_s, u"insert"_s},
            {u"table"_s, u"DokumentyHla"_s},
            {u"key"_s, u"PorHlas"_s},
            {u"fields"_s,
             QJsonArray{QJsonObject{{u"name"_s, u"PorHlas"_s}, {u"value"_s, porHlas}},
                        QJsonObject{{u"name"_s, u"FileName"_s}, {u"value"_s, name}},
                        QJsonObject{{u"name"_s, u"FilePath"_s}, {u"value"_s, path}}}}};
    };
    // The refused pairs climb out of the folder by name or by path alone, point to a local drive,
    // another share or a URL, or end in a dot. Windows drops a trailing dot, so the last name
    // would open as a different file from the one recorded.
    const QList<std::pair<QString, QString>> refused{
        {u"..\\..\\evil.exe"_s, folder + u"..\\..\\evil.exe"_s},
        {u"foto.jpg"_s, u"C:\\Windows\\System32\\calc.exe"_s},
        {u"foto.jpg"_s, u"\\\\server\\share\\foto.jpg"_s},
        {u"foto.jpg"_s, u"file:///etc/passwd"_s},
        {u"foto.jpg"_s, folder + u"..\\foto.jpg"_s},
        {u"evil.exe."_s, folder + u"evil.exe."_s},
    };
    for (const auto &[name, path] : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(errorOf([&] { device->write(document(name, path)); }).isEmpty());
    }
    EXPECT_EQ(count(u"DokumentyHla"_s), 0);
    const QString path = folder + u"foto.jpg"_s;
    EXPECT_TRUE(errorOf([&] { device->write(document(u"foto.jpg"_s, path)); }).isEmpty());
    // The permitted path is stored exactly as it was sent.
    EXPECT_EQ(db().scalar(u"SELECT FilePath FROM DokumentyHla"_s).toString(), path);
}

TEST_P(ReportWriteRulesTest, AReportsItemsArePicturesAndAVoiceNoteWithinTheirNumber)
{
    const int porHlas = add(false);
    QFile file(picture(u"foto.png"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    // The zero bytes come from the counting constructor, since a plain literal would end at its
    // first zero when converted.
    const QByteArray wave =
        QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(32, '\0');
    // Content, kind and the machine field vary independently, so one wrong combination can be
    // tried at a time.
    const auto item = [&](const QByteArray &bytes, int kind, const QString &machine = {}) {
        return errorOf([&] {
            device->query(u"tblQVXfoto"_s,
                          {{u"PorHlas"_s, porHlas},
                           {u"image"_s, QString::fromLatin1(bytes.toBase64())},
                           {u"ProfPC"_s, kind},
                           {u"IDstroje"_s, machine}});
        });
    };
    // The literal is split because a hex escape takes every hex digit after it: "\x7fELF" in one
    // piece would swallow the E.
    const QByteArray program = "\x7f"
                               "ELF\x02\x01\x01"
        + QByteArray(200, '\0');
    EXPECT_FALSE(item(program, 1).isEmpty()) << "a program is no photo";
    EXPECT_FALSE(item(png, 3).isEmpty()) << "a picture is no voice note";
    EXPECT_FALSE(item(png, 1, u"B1"_s).isEmpty()) << "an item names no machine";
    EXPECT_EQ(count(u"Pocketa"_s), 0);
    // The refused items above stored nothing, so these three are the first to count and fill the
    // limit exactly. For the voice note the machine field carries a file name, which is accepted
    // there.
    EXPECT_TRUE(item(png, 1).isEmpty());
    EXPECT_TRUE(item(wave, 3, u"Voice.wav"_s).isEmpty());
    EXPECT_TRUE(item(png, 2).isEmpty());
    EXPECT_FALSE(item(png, 5).isEmpty()) << "one item more than a report may have";
    EXPECT_EQ(count(u"Pocketa"_s), reportItems);
}

TEST_P(ReportWriteRulesTest, AUsersItemsOfADayStayWithinTheirBytes)
{
    // The real time and not the fixture's fixed clock, because the service counts by the current
    // day.
    const QDateTime now = QDateTime::currentDateTime();
    const auto report = [&](const QString &kdo, const QDateTime &kdy) {
        db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis) "
                  "VALUES (?, ?, ?, ?, ?, ?)"_s,
                  {u"A1"_s, u"Stroj A1"_s, u"POR"_s, kdo, kdy, journal});
        return db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    };
    // Writes bytes straight into Pocketa, past the limit, so that a day's allowance can be used up
    // without sending it through the device.
    const auto held = [&](int porHlas, qint64 bytes) {
        db().exec(u"INSERT INTO Pocketa (PorHlas, Foto, ProfPC) VALUES (?, ?, ?)"_s,
                  {porHlas, QByteArray(bytes, 'x'), 1});
    };
    QFile file(picture(u"foto.png"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const auto item = [&](int porHlas) {
        return errorOf([&] {
            device->query(u"tblQVXfoto"_s,
                          {{u"PorHlas"_s, porHlas},
                           {u"image"_s, QString::fromLatin1(png.toBase64())},
                           {u"ProfPC"_s, 1},
                           {u"IDstroje"_s, QString()}});
        });
    };
    // Yesterday's items and another user's do not count.
    held(report(u"Novak"_s, now.addDays(-1)), dayBytes);
    // Each of these two fills a whole allowance, so counting either towards the user's day would
    // refuse the first item below.
    held(report(u"Svoboda"_s, now), dayBytes);
    const int today = report(u"Novak"_s, now);
    EXPECT_TRUE(item(today).isEmpty());
    // Leaves the allowance one byte short. With a picture of 5000 bytes: 5000 stored, 1,038,577
    // added here, and another 5000 makes 1,048,577 against 1,048,576. The bytes sit on a second
    // report, so the sum must run over the user's reports, and the limit of three items is not
    // what stops the write.
    held(report(u"Novak"_s, now), dayBytes - 2 * png.size() + 1);
    const int before = count(u"Pocketa"_s);
    const QString error = item(today);
    EXPECT_TRUE(error.contains(u"1 MiB"_s)) << error.toStdString();
    EXPECT_EQ(count(u"Pocketa"_s), before);
    // Past midnight the reports dated now belong to yesterday, and the sums above no longer
    // describe the day the service counted.
    if (QDate::currentDate() != now.date())
        GTEST_SKIP() << "the day changed during the test";
}

// Each test here runs against the instantiated backends, since quoting, Booleans and binary
// columns differ between databases.
VELMARIS_INSTANTIATE_BACKENDS(ReportWriteRulesTest);

} // namespace
