/*
 * Shows, raises and renders a widget to a PNG file on request from the environment; with an unset
 * or empty variable the widget is not even shown.
 */
#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace shelltest {

void saveScreenshot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELMARIS_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    widget.show();
    widget.raise();
    // Handles pending show and layout events first, so the grab sees the laid-out widget.
    QApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG"));
}

} // namespace shelltest
