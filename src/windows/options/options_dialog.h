// The dialog in which the user edits the options of one server window.
#pragma once

#include "settings/settings.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace talvo {

class TOptionControls;

/// Its owner keeps it between uses, so that it opens on the page last shown.
class TOptionsDialog : public QDialog {
    Q_OBJECT

public:
    TOptionsDialog(std::string_view profileName, QWidget* parent);
    ~TOptionsDialog() override;

    /// Shows a copy of `live` modally. After OK the result is `live` as it is by then, with the user's
    /// edits applied, so what a script has changed in the meantime is kept. None after Cancel.
    std::optional<TSettings> Edit(const TSettings& live);

private:
    std::unique_ptr<TOptionControls> controls_;
};

} // namespace talvo
