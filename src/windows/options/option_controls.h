// Builds the controls of the options dialog and carries values between them and the settings.
#pragma once

#include "windows/options/option_pages.h"

#include <functional>

class QFormLayout;
class QWidget;

namespace talvo {

class TOptionControls {
public:
    /// The caller owns the page, which must outlive the uses of this object.
    QWidget* BuildPage(const TOptionPage& page);

    void Show(const TSettings& settings);
    /// Changes in `settings` just what the user has changed since `Show`.
    void ApplyEdits(TSettings& settings) const;

private:
    struct TBinding {
        std::function<void(const TSettings&)> Show;
        std::function<void(TSettings&)> Read;
        std::function<void(const TSettings& shown, const TSettings& edited, TSettings& target)> Merge;
    };

    QWidget* BuildGroup(const TOptionGroup& group);
    void Add(QFormLayout& form, const TCheckOption& option);
    void Add(QFormLayout& form, const TTextOption& option);
    void Add(QFormLayout& form, const TRadioOption& option);
    void Add(QFormLayout& form, const TComboOption& option);
    void Add(QFormLayout& form, const TFontOption& option);
    void Add(QFormLayout& form, const TListOption& option);

    template <typename Value, typename Setter, typename Getter>
    void Bind(TOptionField<Value> field, Setter set, Getter get);
    TSettings Read() const;

    std::vector<TBinding> bindings_;
    TSettings shown_;
};

} // namespace talvo
