// The users of a channel as the rows of a list.
#pragma once

#include "session/conversation/nick_list.h"
#include "windows/row_model.h"

namespace talvo {

class TNickListModel : public TRowModel {
public:
    explicit TNickListModel(const TNickList& users) : users_(users) { Follow(users); }

    RowFinder Remember(int row) const override {
        return [this, user = &users_.Row(row)] { return users_.RowOf(*user); };
    }

private:
    std::size_t SourceSize() const override { return users_.RowCount(); }
    std::string RowText(int row) const override { return users_.Row(row).Entry(); }

    const TNickList& users_;
};

} // namespace talvo
