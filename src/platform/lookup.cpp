/*
 * Resolves a host name on a detached thread and brings the answer back to the event loop.
 * LookUpHost shares one TLookup between that thread and a socket notifier. The thread runs
 * Resolve, then Finish stores the result and signals the eventfd, which wakes the notifier to pass
 * the result to onDone.
 */
#include "platform/lookup.h"

#include "platform/descriptor.h"
#include "platform/retire.h"
#include "platform/status.h"

#include <QSocketNotifier>
#include <QSysInfo>
#include <QTimer>

#include <future>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/eventfd.h>

namespace talvo {
namespace {

std::string NameOf(const addrinfo& address, int flags) {
    // Starts empty, so a failed call yields an empty name.
    char name[NI_MAXHOST] = "";
    ::getnameinfo(address.ai_addr, address.ai_addrlen, name, sizeof name, nullptr, 0, flags);
    return name;
}

/// Blocks for as long as the resolver takes.
TLookupResult Resolve(const std::string& host) {
    if (const auto address = ParseAddress(host, 0))
        return {.Name = NameOf(*address, 0), .Addresses = {host}};

    // Without a socket type, getaddrinfo would list an address once for each type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0)
        return {.Error = "Host not found"};
    const AddressInfo owner(first, &freeaddrinfo);
    TLookupResult result{.Name = host};
    // One pass per family puts IPv4 first: a list of one IPv6 and then one IPv4 address comes out
    // reversed.
    for (const int family : {AF_INET, AF_INET6})
        for (const auto* address = first; address; address = address->ai_next)
            if (address->ai_family == family)
                result.Addresses.push_back(NameOf(*address, NI_NUMERICHOST));
    return result;
}

/// All that the resolver's thread shares with the program, which may end before that thread does.
struct TLookup {
    TDescriptor Done{::eventfd(0, EFD_CLOEXEC)};
    std::promise<TLookupResult> Result;

    void Finish(TLookupResult result) {
        // The result must be in place before the wake-up, or the event loop would block in get().
        Result.set_value(std::move(result));
        ::eventfd_write(Done.Number(), 1);
    }
};

} // namespace

AddressInfo ParseAddress(const std::string& address, std::uint16_t port) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    ::getaddrinfo(address.c_str(), Concat(port).c_str(), &hints, &found);
    return {found, &freeaddrinfo};
}

// QHostInfo would hold up the program's exit, and leaks when its context goes away first.
void LookUpHost(std::string_view host, QObject* context, std::function<void(const TLookupResult&)> onDone) {
    const auto lookup = std::make_shared<TLookup>();
    if (!lookup->Done)
        return QTimer::singleShot(0, context,
                                  [=, error = SystemErrorText(errno)] { onDone({.Error = error}); });

    auto* const notifier = new QSocketNotifier(lookup->Done.Number(), QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [=] {
        // The eventfd is never read and stays readable, so an enabled notifier would fire again,
        // and a second get_future() would throw.
        notifier->setEnabled(false);
        Retire(notifier);
        onDone(lookup->Result.get_future().get());
    });
    try {
        std::thread([lookup, name = std::string(host)] { lookup->Finish(Resolve(name)); }).detach();
    } catch (const std::system_error& noThread) {
        // The answer still travels through the eventfd, so onDone does not run before LookUpHost
        // returns.
        lookup->Finish({.Error = noThread.what()});
    }
}

std::string LocalMachineName() {
    return QSysInfo::machineHostName().toStdString();
}

} // namespace talvo
