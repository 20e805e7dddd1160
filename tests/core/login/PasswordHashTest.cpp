#include "core/login/PasswordHash.h"

#include <QStringList>

#include <gtest/gtest.h>

using core::login::PasswordHash;
using namespace Qt::StringLiterals;

TEST(PasswordHash, StoresIterationsSaltAndHashAndVerifiesOnlyTheSamePassword)
{
    const PasswordHash hasher(1000);
    const QString stored = hasher.hash(u"Heslo123"_s);
    const QStringList parts = stored.split(u'$');
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts.at(0), u"pbkdf2-sha256"_s);
    EXPECT_EQ(parts.at(1), u"1000"_s);
    EXPECT_LE(stored.size(), 128);
    EXPECT_FALSE(stored.contains(u"Heslo123"_s));

    EXPECT_TRUE(PasswordHash::verify(u"Heslo123"_s, stored));
    EXPECT_FALSE(PasswordHash::verify(u"heslo123"_s, stored));
    EXPECT_FALSE(PasswordHash::verify(u"Heslo123 "_s, stored));
    EXPECT_FALSE(PasswordHash::verify(QString(), stored));
}

TEST(PasswordHash, SamePasswordGetsDifferentSalts)
{
    const PasswordHash hasher(1000);
    EXPECT_NE(hasher.hash(u"abc"_s), hasher.hash(u"abc"_s));
}

TEST(PasswordHash, OnlyAHashVerifiesAndClearTextMatchesOnlyForItsUpgrade)
{
    const PasswordHash hasher(1000);
    const struct
    {
        const char *name;
        QString password;
        QString stored;
        bool clearMatch;
    } cases[] = {
        {"clear text of an older database, same text", u"tajne"_s, u"tajne"_s, true},
        {"clear text in another case", u"TAJNE"_s, u"tajne"_s, false},
        {"an emptied stored password and an empty one", QString(), QString(), false},
        {"an emptied stored password and a typed one", u"x"_s, QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PasswordHash::verify(c.password, c.stored));
        EXPECT_EQ(PasswordHash::matchesClearText(c.password, c.stored), c.clearMatch);
        EXPECT_TRUE(hasher.needsRehash(c.stored));
    }
    const QString stored = hasher.hash(u"tajne"_s);
    EXPECT_FALSE(PasswordHash::matchesClearText(stored, stored)) << "a hash is no clear password";
}

TEST(PasswordHash, AHashWithFewerIterationsStaysValidButAsksForARehash)
{
    const QString older = PasswordHash(1000).hash(u"Heslo1"_s);
    const PasswordHash current(2000);
    EXPECT_TRUE(PasswordHash::verify(u"Heslo1"_s, older));
    EXPECT_TRUE(current.needsRehash(older));
    EXPECT_FALSE(current.needsRehash(current.hash(u"Heslo1"_s)));
}

TEST(PasswordHash, MalformedHashTextVerifiesNothing)
{
    for (const QString &text :
         {u"pbkdf2-sha256$x$AAAA$AAAA"_s, u"pbkdf2-sha256$10$$"_s, u"pbkdf2-sha256$10$!!$AAAA"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(PasswordHash::isHash(text));
        EXPECT_FALSE(PasswordHash::verify(u"anything"_s, text));
        EXPECT_FALSE(PasswordHash::verify(text, text));
        EXPECT_FALSE(PasswordHash::matchesClearText(text, text));
    }
}

TEST(PasswordHash, AHashWithAShortDigestOrTooFewIterationsVerifiesNothing)
{
    const QString stored = PasswordHash(1000).hash(u"Heslo1"_s);
    const QStringList parts = stored.split(u'$');
    const QByteArray digest = QByteArray::fromBase64(parts.at(3).toLatin1());
    const auto withDigest = [&](const QByteArray &bytes) {
        return QStringList{parts.at(0), parts.at(1), parts.at(2),
                           QString::fromLatin1(bytes.toBase64())}
            .join(u'$');
    };
    const auto withIterations = [&](int iterations) {
        // The digest made with that count, so only the count is at fault.
        QStringList p = PasswordHash(1000).hash(u"Heslo1"_s).split(u'$');
        p[1] = QString::number(iterations);
        return p.join(u'$');
    };
    const struct
    {
        const char *name;
        QString stored;
    } cases[] = {
        // One byte: about one password in 256 would match it.
        {"a one-byte digest", withDigest(digest.left(1))},
        {"a digest one byte short", withDigest(digest.left(31))},
        {"a digest one byte long", withDigest(digest + '\0')},
        {"one iteration", withIterations(1)},
        {"one iteration fewer than the minimum",
         withIterations(PasswordHash::minimumIterations - 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PasswordHash::isHash(c.stored));
        EXPECT_FALSE(PasswordHash::verify(u"Heslo1"_s, c.stored));
        // No password of 256 tries gets past a damaged hash.
        int matched = 0;
        for (int i = 0; i < 256; ++i)
            matched += PasswordHash::verify(QString::number(i), c.stored) ? 1 : 0;
        EXPECT_EQ(matched, 0);
    }
    EXPECT_TRUE(PasswordHash::verify(u"Heslo1"_s, stored));
    EXPECT_THROW(PasswordHash(PasswordHash::minimumIterations - 1), std::invalid_argument);
}
