/*
 * Implements the player on Qt Multimedia. The member mode_ is the player's own record, set by
 * Open, Close and Switch and not read back from Qt; NotReady means that no file is open. The Qt
 * objects are built by the first Open that finds both a sound device and codecs, and then kept for
 * later files. Qt's reports of errors and of the end of a file pass through Later, which puts them
 * off to the event loop and drops those about a closed file.
 */
#include "platform/media_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace talvo {
namespace {

constexpr std::uint16_t FullVolume = std::numeric_limits<std::uint16_t>::max();

class TSystemMediaPlayer : public TMediaPlayer {
public:
    // Success means only that loading has begun; a file that proves unplayable is reported later
    // through Failed. A failure leaves the player in NotReady, because the previous file is closed
    // first.
    TStatus Open(const std::string& path) override {
        Close();
        const auto output = QMediaDevices::defaultAudioOutput();
        noDevice_ = output.isNull();
        if (noDevice_)
            return {"No sound device is available."};
        if (!device_) {
            // Without the basic codecs Qt would hang while it sets up the output.
            if (QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty())
                return {"No media codecs are installed."};
            CreateDevice();
        }

        device_->Output.setDevice(output);
        device_->Player.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        mode_ = MediaMode::Stopped;
        return {};
    }

    void Close() override {
        if (!IsOpen())
            return;
        mode_ = MediaMode::NotReady;
        // Reports still queued for this file carry the old count, so they are dropped even if
        // another file is open by then: one queued at 4 finds 5.
        ++closedFiles_;
        device_->Player.setSource({});
    }

    void Play() override { Switch(MediaMode::Playing, &QMediaPlayer::play); }
    void Pause() override { Switch(MediaMode::Paused, &QMediaPlayer::pause); }
    void Stop() override { Switch(MediaMode::Stopped, &QMediaPlayer::stop); }

    void Seek(Milliseconds position) override {
        // Until the length is known it is 0, and each position takes the path through Stop. In a
        // playing file of 10 s, seeking to 4 s moves there, to 0 starts it again, and to 10 s
        // leaves it stopped.
        if (position > Milliseconds(0) && position < Length()) {
            device_->Player.setPosition(position.count());
            return;
        }
        // Qt cannot seek in a MIDI file, but both ends can be reached by stopping.
        const bool goOn = mode_ == MediaMode::Playing && position <= Milliseconds(0);
        Stop();
        if (goOn)
            Play();
    }

    MediaMode Mode() const override { return mode_; }

    int Tracks() const override {
        // The list is empty until the file has loaded.
        return IsOpen() ? std::max(1, static_cast<int>(device_->Player.audioTracks().size())) : 0;
    }

    Milliseconds Length() const override {
        return Milliseconds(IsOpen() ? std::max<qint64>(0, device_->Player.duration()) : 0);
    }

    Milliseconds Position() const override { return Milliseconds(IsOpen() ? device_->Player.position() : 0); }

    std::uint16_t Volume() const override { return volume_; }

    int SetVolume(std::uint16_t volume) override {
        if (noDevice_)
            return ENODEV;
        volume_ = volume;
        // Before the first file there is no device yet; CreateDevice applies the stored volume
        // when it builds one.
        if (device_)
            ApplyVolume();
        return 0;
    }

private:
    struct TDevice {
        // Declared before the player, so it is destroyed after the player that uses it.
        QAudioOutput Output;
        QMediaPlayer Player;
    };

    bool IsOpen() const { return mode_ != MediaMode::NotReady; }

    void Switch(MediaMode mode, void (QMediaPlayer::*command)()) {
        if (!IsOpen())
            return;
        mode_ = mode;
        (device_->Player.*command)();
    }

    // Maps 0 to 65535 onto Qt's range of 0.0 to 1.0; 32768 gives about 0.5.
    void ApplyVolume() { device_->Output.setVolume(static_cast<float>(volume_) / FullVolume); }

    void CreateDevice() {
        device_ = std::make_unique<TDevice>();
        auto* player = &device_->Player;
        player->setAudioOutput(&device_->Output);
        ApplyVolume();

        connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
            Later([this, text] {
                // Closing comes before the signal, so a handler may open another file without
                // having it closed again.
                Close();
                emit Failed(text.isEmpty() ? "The file cannot be played." : text.toStdString());
            });
        });
        connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::EndOfMedia)
                return;
            Later([this] {
                Stop();
                emit Finished();
            });
        });
    }

    /// Qt reports from deep inside its pipeline, where the source must not change. By the time that it
    /// may, the news can be about a file that has been closed.
    void Later(std::function<void()> action) {
        QTimer::singleShot(0, this, [this, file = closedFiles_, action = std::move(action)] {
            if (IsOpen() && file == closedFiles_)
                action();
        });
    }

    MediaMode mode_ = MediaMode::NotReady;
    unsigned closedFiles_ = 0;
    std::uint16_t volume_ = FullVolume;
    bool noDevice_ = false;
    // Declared last and so destroyed first, while the members that its signal handlers read still
    // exist.
    std::unique_ptr<TDevice> device_;
};

} // namespace

std::unique_ptr<TMediaPlayer> CreateMediaPlayer() {
    return std::make_unique<TSystemMediaPlayer>();
}

} // namespace talvo
