/*
 * Drives an auto-scroll timer by hand: each test places the mouse cursor relative to a shown tree
 * and calls step(), so no result depends on waiting for a timeout. The fixture shares one flag
 * with the timer, which reads it through a callback to learn whether the drag still runs. The
 * tests then read back the scroll bar, the interval and the step count.
 */
#include "ui/widgets/TAutoScrollTimer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ui::widgets::TAutoScrollTimer;

namespace {

// A tree 270 pixels high (edge zones of 25) scrolled to its middle, with a
// drag that runs until `dragging` is cleared.
class AutoScrollTimerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        tree.resize(200, 270);
        for (int i = 0; i < 300; ++i)
            new QTreeWidgetItem(&tree, {QString::number(i)});
        tree.show();
        // setValue() clamps to the bar's range, so the rows must be added and the tree shown
        // before this.
        bar()->setValue(100);
        timer = new TAutoScrollTimer(&tree, [this] { return dragging; });
    }

    QScrollBar *bar() { return tree.verticalScrollBar(); }
    void cursorAt(int x, int y) { QCursor::setPos(tree.mapToGlobal(QPoint(x, y))); }

    QTreeWidget tree;
    bool dragging = true;
    QPointer<TAutoScrollTimer> timer;
};

TEST_F(AutoScrollTimerTest, ScrollsALineInTheEdgeZonesOnlyWhileTheCursorIsBesideTheTree)
{
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 250);
    struct Case
    {
        QPoint cursor;
        int scrolled;
    };
    const Case cases[] = {
        {{50, 10}, -1},   // top zone
        {{50, 24}, -1},   // its last pixel
        {{50, 260}, +1},  // bottom zone
        {{50, 135}, 0},   // middle band
        {{-5, 10}, 0},    // left of the tree
        {{205, 260}, 0},  // right of it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cursor.y());
        // Read again in each pass, because earlier cases have already moved the bar.
        const int before = bar()->value();
        cursorAt(c.cursor.x(), c.cursor.y());
        timer->step();
        EXPECT_EQ(bar()->value() - before, c.scrolled * bar()->singleStep());
    }
}

TEST_F(AutoScrollTimerTest, SpeedsUpEveryFifthLineToFifteenMillisecondsAndStartsOverInTheMiddle)
{
    cursorAt(50, 10);
    bar()->setValue(bar()->maximum());
    QList<int> intervals{timer->interval()};
    for (int i = 0; i < 60; ++i) {
        timer->step();
        if (intervals.last() != timer->interval())
            intervals.append(timer->interval());
    }
    // Each interval is three quarters of the one before, rounded: 250 gives 187.5, so 188, then
    // 141, then 105.75, so 106. Ten changes at five lines each take 50 steps; the loop's other ten
    // show that the interval stays at 15.
    EXPECT_EQ(intervals, QList<int>({250, 188, 141, 106, 80, 60, 45, 34, 26, 20, 15}));
    EXPECT_EQ(timer->steps(), TAutoScrollTimer::maxSteps);

    cursorAt(50, 135);
    timer->step();
    EXPECT_EQ(timer->interval(), 250);
    EXPECT_EQ(timer->steps(), 0);
}

TEST_F(AutoScrollTimerTest, EndsAndGoesAwayWithTheDrag)
{
    cursorAt(50, 10);
    dragging = false;
    const int before = bar()->value();
    timer->step();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(bar()->value(), before);
    // Deferred deletions wait for an event loop, which this test does not run, so they are
    // delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());
}

} // namespace
