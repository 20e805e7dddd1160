#include "HandheldServiceFixture.h"

#include <QFile>

#include <iostream>

using namespace Qt::StringLiterals;

namespace handheldtest {

void HandheldServiceFixture::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    seedHandheldDatabase(db());
    server = std::make_unique<HandheldServer>(testDatabase().params(), idleTransactionMs(),
                                              lockWaitMs(), idleConnectionMs());
    ASSERT_TRUE(server->start()) << server->log().toStdString();
}

void HandheldServiceFixture::TearDown()
{
    // What the server said is the first thing to read when a test fails.
    if (HasFailure() && server)
        std::cerr << server->log().toStdString() << std::endl;
    DatabaseTest::TearDown();
}

std::unique_ptr<handheld::remote::RemoteDatabase> HandheldServiceFixture::client() const
{
    auto database = std::make_unique<handheld::remote::RemoteDatabase>();
    database->setAddress(server->address());
    database->setCaFile(certificate().certificateFile);
    return database;
}

std::unique_ptr<handheld::remote::RemoteDatabase>
HandheldServiceFixture::loggedIn(const QString &name, const QString &password) const
{
    auto database = client();
    database->connectService();
    const auto reply = database->login(name, password, {});
    EXPECT_TRUE(reply.refused.isEmpty()) << reply.refused.toStdString();
    return database;
}

void HandheldServiceFixture::writeDeviceSettings(const QString &extraLines) const
{
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write((u"[Main]\nURL="_s + server->address() + u"\nCA_FILE="_s
                + certificate().certificateFile + u'\n' + extraLines)
                   .toUtf8());
}

} // namespace handheldtest
