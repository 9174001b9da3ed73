#include "platform/lookup.h"

#include <QHostInfo>

#include <algorithm>

namespace talvo {

void LookUpHost(std::string_view host, QObject* context, std::function<void(const TLookupResult&)> onDone) {
    const auto name = QString::fromUtf8(host.data(), std::ssize(host));
    QHostInfo::lookupHost(name, context, [onDone = std::move(onDone)](const QHostInfo& info) {
        auto addresses = info.addresses();
        std::stable_partition(addresses.begin(), addresses.end(), [](const auto& address) {
            return address.protocol() == QHostAddress::IPv4Protocol;
        });
        TLookupResult result{.Name = info.hostName().toStdString()};
        for (const auto& address : addresses)
            result.Addresses.push_back(address.toString().toStdString());
        if (result.Addresses.empty())
            result.Error = "Host not found";
        onDone(result);
    });
}

std::string LocalMachineName() {
    return QHostInfo::localHostName().toStdString();
}

} // namespace talvo
