#pragma once

#include <QVariant>

namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm2 {

// A column of the settings row DM.fftParam (opened when closed); null
// without a settings row.
QVariant setting(TDM &main, const QString &field);
// A column of the logged user's settings row DM2.fftUisParam; null without one.
QVariant userSetting(TDM2 &dm, const QString &field);

} // namespace core::modules::tdm2
