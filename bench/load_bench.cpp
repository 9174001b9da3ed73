// Times the whole program, with its windows on show, under heavy server traffic. Usage: load_bench [scale]
#include "base/tokens.h"
#include "frame/main_form.h"
#include "loads.h"
#include "platform/folders.h"
#include "windows/server/server_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>

namespace talvo {
namespace {

using namespace std::chrono_literals;

/// Long enough for whatever was put off, such as painting, to be done.
constexpr auto SettlingTime = 300ms;

double ElapsedMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Runs `work`, which calls its argument when it is done, and prints its time and the longest
/// time for which the event loop was held.
void Measure(std::string_view name, const std::function<void(std::function<void()>)>& work) {
    QElapsedTimer sinceBeat;
    double longestHold = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.callOnTimeout([&] {
        longestHold = std::max(longestHold, ElapsedMs(sinceBeat));
        sinceBeat.start();
    });
    heartbeat.start(1ms);
    sinceBeat.start();

    QEventLoop loop;
    QElapsedTimer sinceStart;
    sinceStart.start();
    double time = 0;
    work([&] {
        time = ElapsedMs(sinceStart);
        QMetaObject::invokeMethod(&loop, [&] { QTimer::singleShot(SettlingTime, &loop, &QEventLoop::quit); });
    });
    loop.exec();
    if (!name.empty())
        std::printf("%-32s %10.1f %18.1f\n", std::string(name).c_str(), time, longestHold);
}

/// Plays the server on a thread of its own: sends the bytes and a PING, and waits for the PONG.
void MeasureLoad(int socket, std::string_view name, const std::string& load) {
    const auto bytes = load + "PING :done\r\n";
    std::jthread server;
    Measure(name, [&](const auto& done) {
        server = std::jthread([&, done] {
            ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            std::string answer;
            for (char c = 0; !answer.ends_with("PONG :done\r\n") && ::recv(socket, &c, 1, 0) == 1;)
                answer += c;
            done();
        });
    });
}

std::size_t RowsShown(const QWidget& frame, const char* list) {
    return static_cast<std::size_t>(frame.findChild<QAbstractItemView*>(list)->model()->rowCount());
}

/// Hands over the plain, blocking socket of its one caller.
class TListener : public QTcpServer {
public:
    TDescriptor Caller;

private:
    void incomingConnection(qintptr descriptor) override {
        Caller = TDescriptor(static_cast<int>(descriptor));
    }
};

int Run(int scale) {
    TListener listener;
    listener.listen(QHostAddress::LocalHost);
    TMainForm frame;
    frame.resize(1100, 700);
    frame.show();
    const TIdentity identity{
        .ServerPref = Concat("127.0.0.1:", listener.serverPort()), .EMail = "me@x", .Nick1 = "me"};
    auto& session = frame.OpenServerWindow(DefaultProfileFile(), identity).Session();
    session.Connection().Connect();
    while (!listener.Caller)
        QApplication::processEvents();
    const int socket = listener.Caller.Number();
    ::fcntl(socket, F_SETFL, 0);
    MeasureLoad(socket, "", ":s 001 me :Welcome\r\n:s 376 me :End\r\n");

    std::printf("%-32s %10s %18s\n", "load", "time (ms)", "longest hold (ms)");
    for (const auto& load : MakeLoads(scale)) {
        MeasureLoad(socket, load.Name, load.Bytes);
        if (RowsShown(frame, "NamesList") != load.Users || RowsShown(frame, "ChannelList") != load.Channels) {
            std::fprintf(stderr, "The windows do not show what the server sent.\n");
            return 1;
        }
    }
    Measure("filter that list", [&](const auto& done) {
        session.ChannelList().ApplyFilter(
            {.ChannelMask = "*test*", .TopicMask = "*café*run*", .MinUsers = 10});
        done();
    });
    return 0;
}

} // namespace
} // namespace talvo

int main(int argc, char** argv) {
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QApplication application(argc, argv);
    return talvo::Run(argc > 1 ? std::max(talvo::TextToNumber(argv[1]), 1) : 1);
}
