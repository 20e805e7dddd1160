/*
 * Checks that Czech text encoded to Windows-1250 and decoded again comes back unchanged at one
 * byte per character, and that characters the page lacks are replaced and counted.
 */
#include "core/text/CodePage1250.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace core::text;

TEST(CodePage1250, CzechLettersRoundTrip)
{
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŠČŘŽÝÁÍÉÚŮŤĎŇ €");
    const QByteArray bytes = encodeCp1250(czech);
    EXPECT_EQ(bytes.size(), czech.size());
    EXPECT_EQ(decodeCp1250(bytes), czech);
    // Fixed byte values are checked too, as a round trip alone would pass with a wrong but
    // consistent table.
    EXPECT_EQ(static_cast<unsigned char>(encodeCp1250(u"č").at(0)), 0xE8);
    EXPECT_EQ(static_cast<unsigned char>(encodeCp1250(u"Š").at(0)), 0x8A);
}

TEST(CodePage1250, CharactersOutsideThePageLoseTheirAccentOrBecomeQuestionMarksAndAreCounted)
{
    EXPECT_EQ(encodeCp1250(u"a\u4E2Db"), QByteArray("a?b"));
    int unwritten = 0;
    // "Ō" and "ǎ" are not in the page, their letters are; "ő" is in it.
    EXPECT_EQ(decodeCp1250(encodeCp1250(u"Ōsaka ǎ ő 東", &unwritten)), u"Osaka a ő ?"_s);
    EXPECT_EQ(unwritten, 3);
    EXPECT_FALSE(isCp1250Encodable(u"\u4E2D"));
    EXPECT_TRUE(isCp1250Encodable(u"ěščřžýáíé"));
}
