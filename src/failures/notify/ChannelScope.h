#pragma once

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace failures::notify {

struct ChannelSettings;
struct NotifyPlatform;

// What a channel works with for one notification: the program's context, the
// platform, the installation's settings and the report it tells about.
struct ChannelScope
{
    core::AppContext &context;
    const NotifyPlatform &platform;
    const ChannelSettings &settings;
    core::data::Dataset &report;
};

} // namespace failures::notify
