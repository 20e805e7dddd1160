/*
 * Checks the lookup that turns a cursor name into a Qt cursor shape. Letter case does not matter,
 * and the wait cursor is found with or without its crMP prefix. A name that matches nothing ends
 * in a CursorNotFound exception rather than in a default shape.
 */
#include "core/services/CursorByName.h"
#include "core/services/CursorNotFound.h"

#include <QString>

#include <gtest/gtest.h>

using core::services::CursorByName;
using core::services::CursorNotFound;

namespace {

TEST(CursorByName, FindsTheWaitCursorWithOrWithoutItsPrefixInAnyCase)
{
    const Qt::CursorShape wait = CursorByName(u"wait");
    for (const char16_t *name : {u"crMPwait", u"CRMPwait", u"crmpWAIT", u"Wait"})
        EXPECT_EQ(CursorByName(name), wait) << QString::fromUtf16(name).toStdString();
}

TEST(CursorByName, FindsStandardCursors)
{
    EXPECT_EQ(CursorByName(u"crHourGlass"), Qt::WaitCursor);
    EXPECT_EQ(CursorByName(u"crHandPoint"), Qt::PointingHandCursor);
    EXPECT_EQ(CursorByName(u"crDefault"), Qt::ArrowCursor);
}

TEST(CursorByName, RefusesAnUnknownName)
{
    // The empty name and the bare prefix, which leaves nothing to look up, are refused like a
    // wrong word.
    for (const char16_t *name : {u"busy", u"crMPbusy", u"", u"crMP"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        try {
            CursorByName(name);
            // Reached only when the lookup returns; without it a call that throws nothing would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const CursorNotFound &e) {
            EXPECT_STREQ(e.what(), "The specified cursor identifier couldn't be found");
        }
    }
}

} // namespace
