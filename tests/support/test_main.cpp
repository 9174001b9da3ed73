// Runs the tests without a display, each in a home of its own.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gmock/gmock.h>

#include <optional>

namespace {

/// Gives every test empty settings and data folders, and an empty current directory.
class TScratchHome : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        home_.emplace();
        qputenv("XDG_CONFIG_HOME", home_->filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath("data").toUtf8());
        QDir::setCurrent(home_->path());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        QDir::setCurrent(start_);
        home_.reset();
    }

    QString start_ = QDir::currentPath();
    std::optional<QTemporaryDir> home_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TScratchHome);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // Inside the event loop, as in the program: there, a dialog's loop is a nested one.
    QTimer::singleShot(0, [] { QApplication::exit(RUN_ALL_TESTS()); });
    return QApplication::exec();
}
