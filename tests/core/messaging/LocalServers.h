#pragma once

#include <QString>

// Ends the detached local messaging servers started with this settings file:
// they outlive the program that started them, and must not outlive a test.
void stopLocalServers(const QString &settingsFile);
