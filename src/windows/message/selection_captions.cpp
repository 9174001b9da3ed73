/*
 * Words the captions of the operator controls by how many of the selected users already have the
 * status.
 */
#include "windows/message/selection_captions.h"

#include <algorithm>

namespace talvo {

namespace {

QString Verb(const UserList& users, bool TChannelUser::*status) {
    const auto count = std::count_if(users.begin(), users.end(), std::mem_fn(status));
    // Of three users, none with the status gives "Give", all three give "Take", and one or two
    // give "Toggle".
    return count == 0 ? "Give" : count == std::ssize(users) ? "Take" : "Toggle";
}

} // namespace

QString OperatorCaption(const UserList& users) {
    return users.empty() ? "Operator" : Verb(users, &TChannelUser::IsOp) + " Ops";
}

QString VoiceCaption(const UserList& users) {
    return users.empty() ? "Voice" : Verb(users, &TChannelUser::HasVoice) + " Voice";
}

} // namespace talvo
