/*
 * Plays one media file at a time and shows its name, sender, mode and remaining time. `PlayFile`,
 * the buttons and the volume slider give orders to the player, while `ShowMode` and `Timer1Timer`
 * read its state back, so the window keeps no mode of its own. The refresh timer ticks once a
 * second during play and switches itself off at the first tick that finds another mode. The
 * player's `Finished` and `Failed` signals update the status without waiting for a tick.
 */
#include "tools/media/irc_media_player.h"

#include "base/file_names.h"
#include "base/text.h"
#include "base/times.h"
#include "base/utf8.h"
#include "tools/glyph_button.h"
#include "view/controls.h"
#include "view/digital_panel.h"
#include "view/path_label.h"
#include "view/qt_text.h"
#include "view/slider.h"

#include <algorithm>

namespace talvo {
namespace {

using namespace std::chrono_literals;

// Indexed by the value of `MediaMode`, so the order must be that of the enum.
constexpr const char* ModeNames[] = {" Not Ready ", " Stopped ", " Playing ", " Recording ",
                                     " Seeking ",   " Paused ",  " Open "};

constexpr int NameCells = 18;
constexpr int MinuteCells = 3;
constexpr int StepsPerFile = 10;
constexpr QSize PlayerButtonSize(30, 24);

/// The slider counts in steps of this many units of the player's volume.
constexpr int VolumeStep = 2;

// In modes other than these two the button does nothing.
void TogglePause(TMediaPlayer& player) {
    if (player.Mode() == MediaMode::Playing)
        player.Pause();
    else if (player.Mode() == MediaMode::Paused)
        player.Play();
}

// Moves by tenths of the file: 18.5 seconds for one of 3:05. Multiplying before dividing keeps the
// loss from rounding below a millisecond.
void Step(TMediaPlayer& player, int steps) {
    player.Seek(player.Position() + steps * player.Length() / StepsPerFile);
}

struct PlayerButton {
    const char* Name;
    const char* Hint;
    Glyph Symbol;
    void (*Action)(TMediaPlayer&); ///< none for what cannot be done with a file
};

// The window holds a single file, so Next and Previous go to its end and its start.
constexpr PlayerButton PlayerButtons[] = {
    {"PlayBtn", "Play", Glyph::Play, [](TMediaPlayer& player) { player.Play(); }},
    {"PauseBtn", "Pause", Glyph::Pause, TogglePause},
    {"StopBtn", "Stop", Glyph::Stop, [](TMediaPlayer& player) { player.Stop(); }},
    {"NextBtn", "Next", Glyph::Next, [](TMediaPlayer& player) { player.Seek(player.Length()); }},
    {"PrevBtn", "Previous", Glyph::Previous, [](TMediaPlayer& player) { player.Seek(0ms); }},
    {"StepBtn", "Step", Glyph::Step, [](TMediaPlayer& player) { Step(player, 1); }},
    {"BackBtn", "Back", Glyph::Back, [](TMediaPlayer& player) { Step(player, -1); }},
    {"RecordBtn", "Record", Glyph::Record, nullptr},
    {"EjectBtn", "Eject", Glyph::Eject, nullptr},
};

TDigitalPanel* MakePanel(const char* name, TDigitStyles style, int cells, std::string_view caption) {
    auto* panel = Named<TDigitalPanel>(name, DigitalPanelLook{.DigitStyle = style, .FixedDigits = cells});
    panel->SetCaption(caption);
    panel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return panel;
}

// Right-aligned in three cells: 7 gives two blanks and "7", and 1200 gives "999". The upper limit
// also keeps the count of blanks from falling below zero.
std::string MinutesText(std::int64_t minutes) {
    constexpr std::int64_t Most = 999;
    const auto digits = std::to_string(std::min(minutes, Most));
    return std::string(MinuteCells - digits.size(), ' ') + digits;
}

/// A blank and the name. A name too long for the panel keeps its end, which tells tunes that begin alike
/// apart, behind two dots that show where it was cut.
std::string NameCaption(std::string_view name) {
    constexpr std::string_view CutMark = "..";
    // Byte offsets at which the characters begin, so that the cut below cannot split a character
    // of several bytes.
    std::vector<std::size_t> starts;
    for (std::string_view rest = name; !rest.empty(); NextCharacter(rest))
        starts.push_back(name.size() - rest.size());
    // The leading blank takes a cell too, so 17 characters are the most that fit uncut.
    if (starts.size() < NameCells)
        return Concat(' ', name);
    // Of 20 characters the last 16 are kept, from `starts[4]` on; with the two dots they fill the
    // 18 cells.
    return Concat(CutMark, name.substr(starts[starts.size() - (NameCells - CutMark.size())]));
}

} // namespace

TIrcMediaPlayer::TIrcMediaPlayer(QWidget* parent, std::unique_ptr<TMediaPlayer> player)
    : CaptionBarToolWindow("IrcMediaPlayer", "Media Player", parent), player_(std::move(player)),
      refreshTimer_(1s, [this] { Timer1Timer(); }) {
    fileNamePanel_ = MakePanel("FileNamePanel", ds16x20, NameCells, " no files queued");
    sendersNickPanel_ = MakePanel("SendersNickPanel", ds16x20, NameCells, {});

    auto* column = new QVBoxLayout;
    column->addWidget(fileNamePanel_);
    column->addWidget(sendersNickPanel_);
    column->addLayout(BuildCounters());
    column->addWidget(BuildButtonBar());

    auto* layout = new QHBoxLayout(Body());
    layout->addLayout(column);
    layout->addWidget(BuildVolumeControl());

    connect(player_.get(), &TMediaPlayer::Finished, this, &TIrcMediaPlayer::ShowMode);
    connect(player_.get(), &TMediaPlayer::Failed, this, &TIrcMediaPlayer::ShowMode);
    // Needs the status label and the button bar, which the builders above have created.
    ShowMode();
}

void TIrcMediaPlayer::PlayFile(std::string_view nick, const std::string& path, bool noOverlap) {
    // Only a file that is playing holds off the new one; a paused file is replaced.
    if (noOverlap && player_->Mode() == MediaMode::Playing)
        return;

    // Stays off if the file cannot be opened.
    refreshTimer_.SetEnabled(false);
    const auto name = LowerCase(FileNamePart(path));
    // Set before the file is opened, so the panels also name a file that fails. The tool tip has
    // the whole name where the panel shows only its end.
    fileNamePanel_->SetCaption(NameCaption(name));
    fileNamePanel_->setToolTip(PlainToolTip(ToQString(name)));
    sendersNickPanel_->SetCaption(Concat(' ', nick));
    if (player_->Open(path)) {
        volumeControl_->SetValue(player_->Volume() / VolumeStep);
        player_->Play();
        refreshTimer_.SetEnabled(true);
        trackPanel_->SetCaption(TwoDigits(player_->Tracks()));
    }
    ShowMode();
}

QLayout* TIrcMediaPlayer::BuildCounters() {
    statusLabel_ = MakeLabel("StatusLabel", {});
    // Room for an error text, so that the row does not shift when the status changes.
    statusLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(" ERROR 000 "));
    trackPanel_ = MakePanel("TrackPanel", ds08x13, 2, "00");
    minutesPanel_ = MakePanel("TimePanel", ds08x13, MinuteCells, MinutesText(0));
    secondsPanel_ = MakePanel("TimePanel2", ds08x13, 2, "00");

    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(statusLabel_, 1);
    row->addWidget(new QLabel("Track"));
    row->addWidget(trackPanel_);
    row->addWidget(MakePanel("TrackPos", ds08x13, 5, "    0"));
    row->addWidget(new QLabel(" Time"));
    row->addWidget(minutesPanel_);
    row->addWidget(new QLabel(":"));
    row->addWidget(secondsPanel_);
    return row;
}

QWidget* TIrcMediaPlayer::BuildButtonBar() {
    buttonBar_ = Named<QWidget>("MediaPlayer");
    auto* row = new QHBoxLayout(buttonBar_);
    row->setContentsMargins({});
    row->setSpacing(2);
    // The click handlers keep a reference to their entry, which is why the table must outlive the
    // buttons; a local copy would not do.
    for (const auto& entry : PlayerButtons) {
        auto* button = Named<TGlyphButton>(entry.Name, entry.Symbol, entry.Hint, PlayerButtonSize);
        // A disabled button sends no clicks, so an empty `Action` is never called.
        button->setEnabled(entry.Action != nullptr);
        connect(button, &QToolButton::clicked, this, [this, &entry] {
            entry.Action(*player_);
            MediaPlayerPostClick();
        });
        row->addWidget(button);
    }
    return buttonBar_;
}

QWidget* TIrcMediaPlayer::BuildVolumeControl() {
    const SliderLook look{
        .TrackWidth = 3, .ThumbHeight = 9, .TrackColor = Qt::black, .ThumbColor = Qt::black};
    volumeControl_ = Named<TSlider>("VolumeControl", look);
    volumeControl_->setFixedSize(20, 95);
    volumeControl_->setToolTip("Volume");
    // Twice this is 65530, which still fits the 16 bits that the player's volume is given in.
    volumeControl_->SetMaximum(32765);
    // Set before the signal is connected, so this starting value is not sent to the player.
    volumeControl_->SetValue(128);
    connect(volumeControl_, &TSlider::OnValueChange, this, &TIrcMediaPlayer::VolumeControlValueChange);
    return volumeControl_;
}

void TIrcMediaPlayer::ShowMode() {
    statusLabel_->setText(ModeNames[static_cast<int>(player_->Mode())]);
    // Switches all buttons at once. Those disabled one by one in `BuildButtonBar` stay disabled
    // when the bar is enabled again.
    buttonBar_->setEnabled(player_->Mode() != MediaMode::NotReady);
}

void TIrcMediaPlayer::Timer1Timer() {
    ShowMode();
    if (player_->Mode() != MediaMode::Playing) {
        refreshTimer_.SetEnabled(false);
        minutesPanel_->SetCaption(MinutesText(0));
        return;
    }
    // The time left, not the time played. At 14.5 seconds into a file of 200 seconds, 185.5
    // remain; the division drops the fraction, and the panels show 3 and 05. A position past the
    // end counts as zero.
    const auto seconds = std::max(player_->Length() - player_->Position(), 0ms) / 1s;
    minutesPanel_->SetCaption(MinutesText(seconds / 60));
    secondsPanel_->SetCaption(TwoDigits(seconds % 60));
}

// The order matters: `Timer1Timer` turns the timer off unless a file plays. Enabling it afterwards
// grants at least one more tick, which catches a mode that changes only after the click and stops
// the timer again if nothing plays.
void TIrcMediaPlayer::MediaPlayerPostClick() {
    Timer1Timer();
    refreshTimer_.SetEnabled(true);
}

// A result other than zero is an error number. It stays in the status label until `ShowMode` next
// writes the mode there.
void TIrcMediaPlayer::VolumeControlValueChange(int value) {
    if (const int error = player_->SetVolume(static_cast<std::uint16_t>(value * VolumeStep)))
        statusLabel_->setText("ERROR " + QString::number(error));
}

} // namespace talvo
