// The table from which the options dialog is built: its pages, their groups and their controls.
#pragma once

#include "settings/settings.h"

#include <variant>
#include <vector>

namespace talvo {

/// A field of `TSettings` and the name that it shares with its control.
template <typename Value>
struct TOptionField {
    const char* Name;
    Value TSettings::*Member;
};

/// An option that nothing reads is kept in the profile and shown disabled.
enum class OptionUse { Read, Unread };

struct TCheckOption {
    TOptionField<bool> Field;
    const char* Caption;
    const char* Hint = "";
    OptionUse Use = OptionUse::Read;
};

enum class TextForm { Long, Short, Digits };

struct TTextOption {
    TOptionField<std::string> Field;
    const char* Caption;
    TextForm Form = TextForm::Long;
    const char* Unit = "";
    OptionUse Use = OptionUse::Read;
};

/// Radio buttons without a field are shown disabled.
struct TRadioOption {
    TOptionField<NoticeDestination> Field;
    const char* Caption;
    std::vector<const char*> Choices;
};

struct TComboOption {
    TOptionField<BanMaskKind> Field;
    const char* Caption;
    std::vector<const char*> Choices;
};

struct TFontOption {
    TOptionField<FontSetting> Field;
    const char* Caption;
};

struct TListOption {
    TOptionField<StringList> Field;
    const char* Caption;
    const char* Prompt;
};

using TOption = std::variant<TCheckOption, TTextOption, TRadioOption, TComboOption, TFontOption, TListOption>;

struct TOptionGroup {
    const char* Title; ///< a group without one has no frame
    std::vector<TOption> Options;
    int Columns = 1;
};

struct TOptionPage {
    const char* Title;
    std::vector<TOptionGroup> Groups;
};

std::vector<TOptionPage> OptionPages();

} // namespace talvo
