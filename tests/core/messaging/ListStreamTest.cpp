/*
 * Pins down the byte format in which the client and program lists are streamed, then the behaviour
 * of the lists themselves. Each value is written as a type byte followed by its data, and the
 * writer picks the smallest type that fits. The tests compare exact bytes, read them back, and
 * check that malformed input throws. Both lists go through saveToStream() and loadFromStream(),
 * and loading appends to what is already there.
 */
#include "core/messaging/ListStreamReader.h"
#include "core/messaging/ListStreamWriter.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/messaging/RegisteredSWList.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

using namespace core::messaging;
using namespace Qt::StringLiterals;

namespace {

// Each value is cut to one byte, so 0xB2 and -1 (which becomes 0xFF) can both be written as plain
// integers.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// Lowest byte first: 300 becomes 2C 01 00 00.
QByteArray le32(qsizetype value)
{
    return bytes({int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF),
                  int((value >> 24) & 0xFF)});
}

QByteArray clientListWith(RegisteredClientItem item)
{
    RegisteredClientList list;
    list.append(std::move(item));
    return list.saveToStream();
}

struct ClientListCase
{
    const char *name;
    RegisteredClientItem item;
    QByteArray expected;
};

class ClientListStream : public ::testing::TestWithParam<ClientListCase>
{ };

TEST_P(ClientListStream, WritesExactBytesAndReadsThemBack)
{
    const ClientListCase &c = GetParam();
    const QByteArray written = clientListWith(c.item);
    // Comparing as hex text makes a mismatch readable in the test output.
    EXPECT_EQ(written.toHex(' '), c.expected.toHex(' '));

    RegisteredClientList read;
    read.loadFromStream(written);
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read.item(0), c.item);
}

const QString seventeen = QStringLiteral("ABCDEFGHIJKLMNOPQ");
const QString czech = u"12/Údržba[10.0.0.7]Příliš žluťoučký kůň"_s;
// Each of these characters takes three bytes in UTF-8 and two in UTF-16, so 9 bytes stand against
// 6 and UTF-16 wins.
const QString wide = u"\u65E5\u672C\u8A9E"_s; // three characters, UTF-8 longer than UTF-16
const QString longAscii = QString(300, u'x');

// A stream is the count, then the id, the text and the flag of each item. In the first case 2 1 is
// the count 1, 2 7 is the id 7, 6 17 opens a text of 17 bytes, and 9 is true (8 is false). The
// length after type 20 counts UTF-8 bytes, but after type 18 it counts UTF-16 characters: 3 for
// six bytes.
INSTANTIATE_TEST_SUITE_P(
    Items, ClientListStream,
    ::testing::Values(
        ClientListCase{"small id, short ascii, promiscuous",
                       {7, seventeen, true},
                       bytes({2, 1, 2, 7, 6, 17}) + seventeen.toLatin1() + bytes({9})},
        ClientListCase{"id above 2^31 takes the 64-bit type",
                       {3000000000u, QStringLiteral("a"), false},
                       bytes({2, 1, 19, 0x00, 0x5E, 0xD0, 0xB2, 0, 0, 0, 0, 6, 1, 'a', 8})},
        ClientListCase{
            "id of two bytes", {300, QString(), true}, bytes({2, 1, 3, 0x2C, 0x01, 6, 0, 9})},
        ClientListCase{"id of four bytes",
                       {70000, QString(), true},
                       bytes({2, 1, 4, 0x70, 0x11, 0x01, 0x00, 6, 0, 9})},
        ClientListCase{"czech text chooses UTF-8",
                       {1, czech, false},
                       bytes({2, 1, 2, 1, 20}) + le32(czech.toUtf8().size()) + czech.toUtf8()
                           + bytes({8})},
        ClientListCase{"text shorter in UTF-16",
                       {1, wide, false},
                       bytes({2, 1, 2, 1, 18, 3, 0, 0, 0, 0xE5, 0x65, 0x2C, 0x67, 0x9E, 0x8A, 8})},
        ClientListCase{"ascii over 255 bytes takes the long type",
                       {1, longAscii, false},
                       bytes({2, 1, 2, 1, 12, 0x2C, 0x01, 0, 0}) + longAscii.toLatin1()
                           + bytes({8})}),
    [](const auto &testParam) {
        // GoogleTest allows only letters, digits and underscores in these names, so the spaces and
        // commas of the descriptions are replaced.
        std::string name = testParam.param.name;
        // The cast to unsigned char is needed because isalnum() is undefined for negative char
        // values.
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(ListStream, IntegersTakeTheSmallestTypeAndAnyTypeReadsBack)
{
    struct Case
    {
        qint64 value;
        int type;
        int size;
    };
    // The values sit on both sides of each signed range. 127 still fits in one byte, but 128 would
    // read back as -128 there, so it takes type 3 with two bytes.
    const Case cases[] = {{0, 2, 1},
                          {-128, 2, 1},
                          {127, 2, 1},
                          {128, 3, 2},
                          {-32768, 3, 2},
                          {32768, 4, 4},
                          {-2147483648LL, 4, 4},
                          {2147483648LL, 19, 8},
                          {-2147483649LL, 19, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ListStreamWriter writer;
        writer.writeInteger(c.value);
        // The extra byte is the type in front of the data.
        ASSERT_EQ(writer.bytes().size(), 1 + c.size);
        EXPECT_EQ(int(quint8(writer.bytes()[0])), c.type);
        ListStreamReader reader(writer.bytes());
        EXPECT_EQ(reader.readInteger(), c.value);
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(ListStream, DateTimeIsDaysSince18991230WithTimeAsFraction)
{
    const QDateTime noon(QDate(2024, 3, 26), QTime(12, 0));
    ListStreamWriter writer;
    writer.writeDateTime(noon);
    // 26 March 2024 is day 45377 counted from 30 December 1899, and noon adds half a day.
    const double expected = 45377.5;
    QByteArray raw(8, '\0');
    // Copies the double in the byte order of the machine that runs the test.
    std::memcpy(raw.data(), &expected, 8);
    EXPECT_EQ(writer.bytes(), bytes({17}) + raw);
    ListStreamReader reader(writer.bytes());
    EXPECT_EQ(reader.readDateTime(), noon);
}

TEST(ListStream, MalformedStreamsThrow)
{
    const QByteArray cases[] = {
        bytes({}),                       // no count
        bytes({2, 1, 2, 7, 6, 17, 'a'}), // text cut short
        bytes({2, 1, 6, 1, 'a'}),        // string where the id belongs
        bytes({2, 1, 2, 7, 6, 0, 2, 1}), // integer where the flag belongs
        bytes({2, -1}),                  // negative count
    };
    for (const QByteArray &stream : cases) {
        SCOPED_TRACE(stream.toHex(' ').toStdString());
        RegisteredClientList list;
        EXPECT_THROW(list.loadFromStream(stream), StreamFormatError);
        // The streams that announce an item all break off inside the first one, so an empty list
        // shows that no half-read item was added.
        EXPECT_EQ(list.count(), 0);
    }
}

TEST(RegisteredClientList, LoadAppendsAndSessionLookupFindsTheFirst)
{
    RegisteredClientList list;
    list.append({5, QStringLiteral("old"), false});
    RegisteredClientList source;
    source.append({9, QStringLiteral("nine"), true});
    source.append({5, QStringLiteral("five again"), false});
    list.loadFromStream(source.saveToStream());

    // The entry present before the load stays in front: one old and two loaded items make three.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.indexOfSessionId(5), 0);
    EXPECT_EQ(list.indexOfSessionId(4), -1);
    // Only the first match goes. The entry with id 9 moves up to index 0, and the second entry
    // with id 5 stays at index 1.
    list.deleteSession(5);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1).description, QStringLiteral("five again"));
}

TEST(RegisteredSWList, RoundTripsEveryFieldAndDeletesAllRowsOfASession)
{
    RegisteredSWList list;
    const QDateTime at(QDate(2024, 3, 26), QTime(8, 15, 30));
    list.append({3, QStringLiteral("Velmaris"), u"Novák"_s, QStringLiteral("PC-12"),
                 QStringLiteral("10.0.0.12"), at});
    list.append({4, QStringLiteral("Pocketa"), QStringLiteral("x"), QStringLiteral("T1"),
                 QStringLiteral("10.0.0.40"), at.addDays(1)});
    // A second row for session 3 that differs from the first only in the program name.
    list.append({3, QStringLiteral("Fetchlet"), u"Novák"_s, QStringLiteral("PC-12"),
                 QStringLiteral("10.0.0.12"), at});

    RegisteredSWList read;
    read.loadFromStream(list.saveToStream());
    EXPECT_EQ(read.items(), list.items());

    // Unlike the client list, this list drops every row of the session, so only the row of session
    // 4 is left.
    read.deleteSession(3);
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read.item(0).sessionId, 4u);
}

} // namespace
