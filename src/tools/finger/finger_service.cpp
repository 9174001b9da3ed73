/*
 * Runs one finger query or DNS look-up at a time and prints its progress to the output that came
 * with the request. A finger query opens the socket, whose signals then carry it through
 * connecting, reading and ending. A look-up chains two host queries, one for the name and one for
 * the address. While busy_ is set, new requests are turned away, so every way out of a query has
 * to pass through EndFinger or EndLookup, which reset it.
 */
#include "tools/finger/finger_service.h"

#include "base/masks.h"

namespace talvo {
namespace {

constexpr std::chrono::seconds TimeOut(30);
constexpr std::chrono::minutes LongestAnswer(2);
constexpr std::size_t ReadSize = 1024;
constexpr std::size_t LongestLine = 576;
constexpr std::string_view Separator = "-";

/// Finger servers lay their answers out with tabs, which a text view takes for attribute codes.
std::string ExpandTabs(std::string_view line) {
    constexpr std::size_t TabWidth = 8;
    std::string expanded;
    for (const char c : line) {
        // Fills up to the next multiple of eight: after "ab" a tab becomes six blanks, and after
        // eight characters it becomes eight.
        if (c == '\t')
            expanded.append(TabWidth - expanded.size() % TabWidth, ' ');
        else
            expanded += c;
    }
    return expanded;
}

} // namespace

TFingerService::TFingerService(std::uint16_t port)
    : port_(port), silence_(TimeOut, [this] { FingerSocketTimeOut(); }),
      pendingText_(LongestLine, TLineFramer::Excess::NextLine) {
    socket_.SetReadSize(ReadSize);
    connect(&socket_, &TClientSocket::Info, this, &TFingerService::Info);
    connect(&socket_, &TClientSocket::Connected, this, &TFingerService::FingerSocketConnect);
    connect(&socket_, &TClientSocket::ConnectFailed, this, &TFingerService::FailFinger);
    connect(&socket_, &TClientSocket::TimedOut, this, &TFingerService::FingerSocketTimeOut);
    connect(&socket_, &TClientSocket::Read, this, &TFingerService::FingerSocketRead);
    connect(&socket_, &TClientSocket::Disconnected, this, &TFingerService::FingerSocketDisconnect);
}

/// Makes `output` the receiver of what follows, unless a query is running.
bool TFingerService::TakeOver(Output output) {
    // The refusal goes to the output of the new request. The running query keeps its own in
    // output_.
    if (busy_) {
        output(Concat(LineKind::Error, "Busy... wait for process to finish."));
        output(Separator);
        return false;
    }
    output_ = std::move(output);
    return true;
}

void TFingerService::Print(LineKind kind, std::string_view text) const {
    output_(Concat(kind, text));
}

void TFingerService::Finger(Output output, std::string_view address) {
    if (!TakeOver(std::move(output)))
        return;

    // The first @ divides the address, so "a@b@c" asks host "b@c" for user "a".
    if (const auto at = address.find('@'); at == address.npos) {
        Print(LineKind::Error,
              address.empty() ? "Please supply a person to finger" : "No Local Host names allowed!");
        Print(LineKind::Error, "Format is user@host");
    } else {
        fingerUser_ = address.substr(0, at);
        fingerHost_ = address.substr(at + 1);
        busy_ = true;
        emit FingeringChanged(true);
        Print(LineKind::InfoGray, Concat("Connecting to ", fingerHost_));
        socket_.Open(fingerHost_, port_, TimeOut);
    }
    output_(Separator);
}

void TFingerService::FingerSocketConnect() {
    Print(LineKind::InfoGray,
          Concat("Finger client connected to ", fingerHost_, "  (", socket_.Remote().Address, ")"));
    socket_.Send(Concat(fingerUser_, " \r\n"));
    // Two limits start here. Silence is counted from the latest bytes, the whole answer from this
    // moment: a host that sends a little every 20 seconds never falls silent, but is cut off at
    // its first bytes after two minutes.
    connectedAt_ = ClockNow();
    silence_.SetEnabled(true);
}

void TFingerService::FingerSocketRead(std::string_view bytes) {
    // A host that never stops would keep every later query and look-up out.
    if (ClockNow() - connectedAt_ > LongestAnswer)
        return FingerSocketTimeOut();
    // Switching the timer off and on starts its count again.
    silence_.SetEnabled(false);
    silence_.SetEnabled(true);

    pendingText_.Append(bytes);
    while (const auto line = pendingText_.NextLine())
        Print(LineKind::InfoGray, ExpandTabs(*line));
}

void TFingerService::FingerSocketDisconnect(const std::string& error) {
    // An empty error means that the host closed the connection in the normal way, which is how a
    // finger answer ends.
    if (!error.empty()) {
        FailFinger(error);
        return;
    }
    // Comes first because it prints a last line that had no line end, which belongs above the
    // closing message.
    EndFinger();
    Print(LineKind::InfoGray, "Process Complete");
    output_(Separator);
    emit Fingered(LowerCase(Concat(fingerUser_, '@', fingerHost_)));
}

void TFingerService::FingerSocketTimeOut() {
    socket_.Close();
    FailFinger("Connection timed out");
}

void TFingerService::FailFinger(std::string_view error) {
    EndFinger();
    Print(LineKind::Error, error);
}

void TFingerService::EndFinger() {
    // Taking the rest also empties the framer. Left there, it would be put in front of the next
    // query's answer.
    if (const auto lastLine = pendingText_.TakeRest(); !lastLine.empty())
        Print(LineKind::InfoGray, ExpandTabs(lastLine));
    silence_.SetEnabled(false);
    busy_ = false;
    emit FingeringChanged(false);
}

void TFingerService::DnsLookup(Output output, std::string_view text) {
    if (!TakeOver(std::move(output)))
        return;

    if (text.find('@') != text.npos)
        text = HostOfAddress(text);
    Print(LineKind::InfoGray, Concat("Looking up ", text, "..."));
    busy_ = true;

    // Whichever was given, the other is looked up first and then turned back. For a dotted
    // address, the address printed is thus the one its name leads to, which can differ from the
    // one typed. For a name, the printed name is the one its address leads to.
    if (IsDottedNumber(text)) {
        FindName(text, [this](const std::string& name) {
            FindAddress(name, [this, name](const std::string& address) { CompleteLookup(name, address); });
        });
    } else {
        FindAddress(text, [this](const std::string& address) {
            FindName(address, [this, address](const std::string& name) { CompleteLookup(name, address); });
        });
    }
}

void TFingerService::FindName(std::string_view address, std::function<void(const std::string&)> onFound) {
    // The address is copied into the callback, since the caller's text may be gone when the result
    // arrives.
    LookUpHost(address, this, [this, onFound, address = std::string(address)](const TLookupResult& result) {
        if (!result.Error.empty())
            FailLookup(result.Error);
        else if (result.Name == address)
            FailLookup(Concat("No name found for ", address));
        else
            onFound(result.Name);
    });
}

// Of several addresses only the first is passed on. On an error onFound is not called, so the
// chain stops and FailLookup ends the look-up.
void TFingerService::FindAddress(std::string_view name, std::function<void(const std::string&)> onFound) {
    LookUpHost(name, this, [this, onFound](const TLookupResult& result) {
        if (result.Error.empty())
            onFound(result.Addresses.front());
        else
            FailLookup(result.Error);
    });
}

void TFingerService::CompleteLookup(std::string_view name, std::string_view address) {
    Print(LineKind::InfoGray, Concat("Name: ", name));
    Print(LineKind::InfoGray, Concat("Address: ", address));
    Print(LineKind::InfoGray, "Process Complete");
    EndLookup();
}

void TFingerService::FailLookup(std::string_view error) {
    Print(LineKind::Error, error);
    EndLookup();
}

// Shared by success and failure, so both close with the separator and let the next request in.
void TFingerService::EndLookup() {
    output_(Separator);
    busy_ = false;
}

} // namespace talvo
