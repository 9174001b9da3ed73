// Bio cards: a few lines of text and a photo, their file format and where they are kept.
#pragma once

#include "base/text.h"
#include "platform/status.h"

#include <optional>

namespace talvo {

struct TBioCard {
    StringList Lines;
    std::string Bitmap; ///< the bytes of a BMP file; empty without a photo

    bool operator==(const TBioCard&) const = default;
};

/// A line of more than 255 bytes becomes several.
std::string EncodeBioCard(const TBioCard& card);

/// None for a card that is damaged or has too much text. The bitmap is handed on unchecked.
std::optional<TBioCard> DecodeBioCard(std::string_view bytes);

/// A failure leaves `card` as it was.
TStatus LoadBioCard(const std::string& path, TBioCard& card);
TStatus SaveBioCard(const std::string& path, const TBioCard& card);

/// The name of everybody's own card.
inline constexpr std::string_view OwnCardName = "user.bio";

std::string OwnCardPath();

/// Whether writing to `path` would create or change the user's own card.
bool IsOwnCard(const std::string& path);

/// Whether `name` is that of a card, whatever its case.
bool IsCardName(std::string_view name);

} // namespace talvo
