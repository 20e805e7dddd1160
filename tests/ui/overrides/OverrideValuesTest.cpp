/*
 * Checks the value conversions and the anchor arithmetic on their own, without a database: anchor
 * sets to and from text, stored colours to and from Qt colours, and the geometry of anchored
 * controls after their parent grows. Each test walks a table of cases, and the text and colour
 * tests add checks after it.
 */
#include "ui/overrides/AnchorLayout.h"
#include "ui/overrides/Anchors.h"
#include "ui/overrides/StoredColour.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ui::overrides;

namespace {

TEST(Anchors, ReadWithOrWithoutBracketsAndWrittenInFixedOrder)
{
    struct Case
    {
        QString text;
        AnchorSet set;
        QString written;
    };
    const Case cases[] = {
        {u"akTop,akRight"_s, Anchor::akTop | Anchor::akRight, u"akTop,akRight"_s},
        {u"[akRight, akLeft]"_s, Anchor::akLeft | Anchor::akRight, u"akLeft,akRight"_s},
        {u"[]"_s, {}, QString()},
        {u"akBottom,akTop,akLeft,akRight"_s,
         Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom,
         u"akLeft,akTop,akRight,akBottom"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Parsing accepts brackets, spaces and any order, while writing gives left, top, right,
        // bottom without them: [akRight, akLeft] comes back as akLeft,akRight.
        EXPECT_EQ(Anchors::parse(c.text), c.set);
        EXPECT_EQ(Anchors::format(c.set), c.written);
    }
    EXPECT_THROW(Anchors::parse(u"akLeft,akCenter"_s), InvalidAnchors);
}

TEST(StoredColour, PlainValuesAreBgrAndSystemValuesArePaletteRoles)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    struct Case
    {
        qint32 stored;
        QColor colour;
    };
    // Plain values hold red in the lowest byte, so 0x0000FF is red. The last two are looked up in
    // the palette given, which is why it gets distinct colours above.
    const Case cases[] = {
        {0x0000FF, Qt::red},
        {0xFF0000, Qt::blue},
        {0x00FFFF, Qt::yellow},
        {StoredColour::clBtnFace, QColor(1, 2, 3)},
        {qint32(0xFF00000D), QColor(4, 5, 6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StoredColour::toColor(c.stored, palette), c.colour);
    }
    EXPECT_EQ(StoredColour::fromColor(Qt::red), 0x0000FF);
    EXPECT_EQ(StoredColour::fromRole(QPalette::Window), StoredColour::clBtnFace);
    EXPECT_EQ(StoredColour::fromRole(QPalette::Base), StoredColour::clWindow);
}

TEST(AnchorLayout, AnchoredControlsKeepTheirDistancesWhenTheParentGrows)
{
    struct Case
    {
        const char *name;
        AnchorSet anchors;
        QRect after;
    };
    const Case cases[] = {
        {"left top", Anchor::akLeft | Anchor::akTop, {10, 20, 50, 30}},
        {"right only", Anchor::akRight | Anchor::akTop, {110, 20, 50, 30}},
        {"left and right", Anchor::akLeft | Anchor::akRight, {10, 20, 150, 30}},
        {"all four", Anchor::akLeft | Anchor::akTop | Anchor::akRight | Anchor::akBottom,
         {10, 20, 150, 80}},
        {"bottom only", Anchor::akBottom, {10, 70, 50, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(200, 100);
        parent.show();
        auto *control = new QWidget(&parent);
        // The control is now 140 from the right edge and 50 from the bottom. The parent grows by
        // 100 and 50, so a right anchor without a left one moves x from 10 to 110, while left and
        // right together stretch the width from 50 to 150.
        control->setGeometry(10, 20, 50, 30);
        AnchorLayout::setAnchors(control, c.anchors);
        parent.resize(300, 150);
        EXPECT_EQ(control->geometry(), c.after);
    }
}

} // namespace
