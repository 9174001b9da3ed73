// A label for a file's path, which gives up the middle of a long one rather than widen its dialog.
#pragma once

#include <QLabel>

#include <string_view>

namespace talvo {

class TPathLabel : public QLabel {
public:
    TPathLabel();

    void SetPath(std::string_view path);

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace talvo
