// The input is a bio card file, and also the text of a card that the user writes.
#include "dcc/bio_card.h"

#include "support/scratch_folder.h"
#include "support/target.h"

#include <numeric>

namespace talvo {
namespace {

void CheckReceivedCard(std::string_view bytes) {
    PutFile("ann.bio", bytes);
    TBioCard card;
    if (LoadBioCard("ann.bio", card))
        Require(DecodeBioCard(EncodeBioCard(card)) == card, "a card that was read can be written unchanged");
    else
        Require(card == TBioCard(), "a damaged card changes nothing");
}

std::string TextOf(const TBioCard& card) {
    return std::accumulate(card.Lines.begin(), card.Lines.end(), std::string());
}

void CheckWrittenCard(const TBioCard& card) {
    TBioCard loaded;
    if (SaveBioCard("own.bio", card))
        Require(LoadBioCard("own.bio", loaded) && TextOf(loaded) == TextOf(card) &&
                    loaded.Bitmap == card.Bitmap,
                "a saved card keeps its text and its photo");
}

} // namespace

void Fuzz(std::string_view input) {
    CheckReceivedCard(input);
    CheckWrittenCard({SplitLines(input), std::string(input)});
}

} // namespace talvo
