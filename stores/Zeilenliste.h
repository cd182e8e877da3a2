#pragma once
// The lines of a store that every part of the program may read, but that change only through
// the members below, so that an index kept beside the lines can tell whether it still fits them:
// every change other than appending at the end advances stand(); lines appended since the index
// was made are seen from the size. The members that read are those of a vector, so that code
// reading the store reads as it would with one.
#include <QTypeInfo>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace Applikation {

template <typename Zeile>
class Zeilenliste {
public:
    using value_type = Zeile;
    using const_iterator = typename std::vector<Zeile>::const_iterator;

    const_iterator begin() const { return zeilen_.begin(); }
    const_iterator end() const { return zeilen_.end(); }
    std::size_t size() const { return zeilen_.size(); }
    bool empty() const { return zeilen_.empty(); }
    const Zeile& operator[](std::size_t i) const { return zeilen_[i]; }
    const Zeile& front() const { return zeilen_.front(); }
    const Zeile& back() const { return zeilen_.back(); }
    const std::vector<Zeile>& alle() const { return zeilen_; }

    // Changes that leave every line before the end as it was: an index only adds the new lines.
    void push_back(Zeile z) { zeilen_.push_back(std::move(z)); }
    void reserve(std::size_t n) { zeilen_.reserve(n); }

    // Changes that move or remove lines: an index must be made anew.
    void clear()
    {
        zeilen_.clear();
        ++stand_;
    }
    // Removes the lines at the places orte (0-based, ascending); the others keep their order and
    // close up. Lines of a relocatable type close up by moving their bytes.
    void entfernen(const std::vector<int>& orte)
    {
        if (orte.empty())
            return;
        ++stand_;
        const std::size_t n = zeilen_.size();
        std::size_t ziel = static_cast<std::size_t>(orte.front());
        if constexpr (QTypeInfo<Zeile>::isRelocatable) {
            Zeile* z = zeilen_.data();
            for (std::size_t k = 0; k < orte.size(); ++k) {
                const auto weg = static_cast<std::size_t>(orte[k]);
                const std::size_t bis = k + 1 < orte.size() ? static_cast<std::size_t>(orte[k + 1]) : n;
                std::destroy_at(z + weg);
                std::memmove(static_cast<void*>(z + ziel), static_cast<const void*>(z + weg + 1),
                             (bis - weg - 1) * sizeof(Zeile));
                ziel += bis - weg - 1;
            }
            // The places behind the new end hold the bytes of lines moved down, owned by those
            // now: new empty lines take the places over, and the vector lets them go.
            for (std::size_t i = ziel; i < n; ++i)
                std::construct_at(z + i);
        } else {
            std::size_t k = 0;
            for (std::size_t i = ziel; i < n; ++i) {
                if (k < orte.size() && static_cast<std::size_t>(orte[k]) == i) {
                    ++k;
                    continue;
                }
                zeilen_[ziel++] = std::move(zeilen_[i]);
            }
        }
        zeilen_.resize(ziel);
    }

    std::uint64_t stand() const { return stand_; }

    // A copy reads as the lines it copied; a list given other lines counts as changed.
    Zeilenliste() = default;
    Zeilenliste(const Zeilenliste&) = default;
    Zeilenliste& operator=(const Zeilenliste& andere)
    {
        zeilen_ = andere.zeilen_;
        ++stand_;
        return *this;
    }

private:
    std::vector<Zeile> zeilen_;
    std::uint64_t stand_ = 0;
};

} // namespace Applikation
