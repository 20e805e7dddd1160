/*
 * Stands in for the desktop in tests: openFile returns whatever fileResult was set to and openUrl
 * returns true, while both keep their arguments in call order, even when the result is a failure.
 */
#pragma once

#include "core/services/DesktopOpener.h"

#include <QList>
#include <QStringList>

// Records what would have been handed to the desktop.
class FakeDesktopOpener final : public core::services::DesktopOpener
{
public:
    Result openFile(const QString &path) override
    {
        files.append(path);
        return fileResult;
    }
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return true;
    }

    Result fileResult = Result::Opened;
    QStringList files;
    QList<QUrl> urls;
};
