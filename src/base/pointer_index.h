// Finds objects by a text that they hold, whatever its letter case.
#pragma once

#include "base/text.h"

#include <cstdint>
#include <utility>

namespace talvo {

/// A hash table in one flat array: in a channel of 100,000 users, the chained nodes of
/// `std::unordered_map` spend most of a netsplit waiting for memory.
/// An object's text must not change while the object is in the index.
template <typename Object, std::string_view (*KeyOf)(const Object&)>
class TPointerIndex {
public:
    Object* Find(std::string_view key) const { return slots_[SlotOf(key, Hash(key))].Entry; }

    /// Takes the place of an object with the same text, and returns that one.
    Object* Put(Object& object) {
        if (count_ >= slots_.size() / 2)
            Grow();
        const auto hash = Hash(KeyOf(object));
        auto* const replaced = std::exchange(slots_[SlotOf(KeyOf(object), hash)], {hash, &object}).Entry;
        count_ += replaced ? 0 : 1;
        return replaced;
    }

    /// Removes the object with that text, and returns it.
    Object* Take(std::string_view key) {
        auto gap = SlotOf(key, Hash(key));
        auto* const taken = slots_[gap].Entry;
        if (!taken)
            return nullptr;
        // A search stops at an empty slot, so those who had to pass this one move up.
        for (auto next = Wrap(gap + 1); slots_[next].Entry; next = Wrap(next + 1))
            if (Wrap(next - slots_[next].Hash) >= Wrap(next - gap))
                slots_[std::exchange(gap, next)] = slots_[next];
        slots_[gap] = {};
        --count_;
        return taken;
    }

private:
    struct TSlot {
        std::uint64_t Hash = 0;
        Object* Entry = nullptr;
    };

    static std::uint64_t Hash(std::string_view key) {
        std::uint64_t hash = 14695981039346656037U; // FNV-1a
        for (const char c : key)
            hash = (hash ^ static_cast<unsigned char>(LowerCase(c))) * 1099511628211U;
        return hash ^ hash >> 32;
    }

    std::size_t Wrap(std::uint64_t position) const { return position & (slots_.size() - 1); }

    /// The slot that holds `key`, or the empty one where it belongs.
    std::size_t SlotOf(std::string_view key, std::uint64_t hash) const {
        auto position = Wrap(hash);
        while (slots_[position].Entry &&
               !(slots_[position].Hash == hash && EqualsIgnoreCase(KeyOf(*slots_[position].Entry), key)))
            position = Wrap(position + 1);
        return position;
    }

    void Grow() {
        for (const auto& slot : std::exchange(slots_, std::vector<TSlot>(slots_.size() * 2))) {
            if (!slot.Entry)
                continue;
            auto position = Wrap(slot.Hash);
            while (slots_[position].Entry)
                position = Wrap(position + 1);
            slots_[position] = slot;
        }
    }

    std::vector<TSlot> slots_ = std::vector<TSlot>(16); ///< always a power of two
    std::size_t count_ = 0;
};

} // namespace talvo
