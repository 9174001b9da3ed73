// Plays one sound or media file at a time.
#pragma once

#include "platform/status.h"
#include "platform/timer.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace talvo {

enum class MediaMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

/// Nothing here waits for a file to play. Both signals come from the event loop.
class TMediaPlayer : public QObject {
    Q_OBJECT

public:
    /// Closes the file that was open before.
    virtual TStatus Open(const std::string& path) = 0;
    virtual void Close() = 0;

    /// These four do nothing while no file is open.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Seek(Milliseconds position) = 0;

    virtual MediaMode Mode() const = 0;
    virtual int Tracks() const = 0;
    virtual Milliseconds Length() const = 0;
    virtual Milliseconds Position() const = 0;

    /// The volume of this player alone, from 0 to 65535. It outlasts the file.
    virtual std::uint16_t Volume() const = 0;
    /// Returns 0 or an `errno` value.
    virtual int SetVolume(std::uint16_t volume) = 0;

signals:
    /// The file has played to its end.
    void Finished();
    /// The open file turned out to be unplayable, and has been closed.
    void Failed(const std::string& error);
};

/// A player on the default sound device. It costs next to nothing until it first opens a file.
std::unique_ptr<TMediaPlayer> CreateMediaPlayer();

} // namespace talvo
